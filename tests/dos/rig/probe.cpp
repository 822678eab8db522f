/*
 * Gives access to the guest's memory, ports and routines from the host. Plain memory and text
 * screens go through the emulator; other addresses are copied by the guest's own BIOS by way of
 * extended memory. Such copies, port access and interrupts all go through one call mechanism, in
 * which the resident program finds a request in its shared variables and clears a flag when it is
 * done.
 */
#include "rig/probe.h"

#include "rig/bios_data.h"
#include "rig/wait.h"

#include <iomanip>

namespace rig {
namespace {

using enum emulator::bank;

constexpr address adaptor_area = 0xa0000;
constexpr address extended_memory = 0x100000;
constexpr std::size_t text_window_size = 0x8000;

/// What only the guest's processor can reach is copied through the last 64 KB of extended memory.
constexpr address transfer_area = 0xff0000;
constexpr std::size_t transfer_size = 0x10000;

bool is_plain_memory(address start, std::size_t count) {
    return start + count <= adaptor_area || start >= extended_memory;
}

bool is_in_text_window(address window, address start, std::size_t count) {
    return start >= window && start + count <= window + text_window_size;
}

} // namespace

std::ostream& operator<<(std::ostream& out, far_pointer pointer) {
    return out << std::hex << pointer.segment << ':' << pointer.offset << std::dec;
}

// The vectors are read once, here, so the probe must be made before programs hook the interrupts
// that are to be called unhooked.
probe::probe(emulator& host)
    : host_(host), segment_(host.probe_segment()), variables_(linear(segment_, shared_variables_offset)),
      boot_vectors_(peek<vector_table>(0)) {}

bytes probe::read(address start, std::size_t count) {
    if (is_plain_memory(start, count))
        return host_.read(memory, start, count);
    // In a graphics mode the window is 0 and cannot match, since a range that low has already been
    // read as plain memory.
    if (const address window = text_window(); is_in_text_window(window, start, count))
        return host_.read(video, start - window, count);
    copy_in_guest(start, transfer_area, count);
    return host_.read(memory, transfer_area, count);
}

void probe::write(address start, const bytes& data) {
    if (is_plain_memory(start, data.size()))
        return host_.write(memory, start, data);
    if (const address window = text_window(); is_in_text_window(window, start, data.size()))
        return host_.write(video, start - window, data);
    // The data must be in the transfer area before the guest is asked to copy it on.
    host_.write(memory, transfer_area, data);
    copy_in_guest(transfer_area, start, data.size());
}

/// Where a text mode shows the start of video memory; 0 in a graphics mode.
address probe::text_window() {
    const auto mode = peek<std::uint8_t>(bios_data::video_mode);
    if (mode == 7)
        return linear(0xb000);
    return mode <= 3 ? linear(0xb800) : 0;
}

/// Uses the BIOS's block move, which takes a table of descriptors and a count of words.
void probe::copy_in_guest(address from, address to, std::size_t count) {
    if (count % 2 != 0 || count > transfer_size)
        throw failure("adaptor memory is copied in whole words, 64 KB at most");
    // The base goes into bits 16 to 39, above a limit of FFFFh: base A0000h gives 930A0000FFFFh.
    const auto descriptor = [](address base) { return 0x9300'0000'ffffULL | std::uint64_t{base} << 16; };
    constexpr std::uint16_t table = shared_variables_offset + sizeof(probe_variables);
    // The BIOS expects source and destination as the third and fourth of six descriptors; the last
    // two are left zero. The table lies right behind the shared variables.
    poke(linear(segment_, table), std::array<std::uint64_t, 6>{0, 0, descriptor(from), descriptor(to)});
    interrupt(0x15, {.ax = 0x8700, .cx = static_cast<std::uint16_t>(count / 2), .si = table, .es = segment_});
}

registers probe::call(far_pointer routine, const registers& input) {
    const address call_registers = variables_ + offsetof(probe_variables, call_registers);
    poke(variables_ + offsetof(probe_variables, call_target), routine);
    poke(call_registers, input);
    // The flag goes last, because the guest may look at any tick and must then find the target and
    // registers complete. The results come back in the same registers, so they are read only after
    // the flag is cleared.
    poke(variables_ + offsetof(probe_variables, call_wanted), true);
    wait_until([&] { return !variables().call_wanted; }, "the guest's clock to tick");
    return peek<registers>(call_registers);
}

std::uint8_t probe::read_port(std::uint16_t port) {
    // The routine is given as an offset in the probe's own segment; it takes the port in DX and
    // answers in AL.
    return static_cast<std::uint8_t>(call({variables().read_port, segment_}, {.dx = port}).ax);
}

void probe::write_port(std::uint16_t port, std::uint8_t value) {
    call({variables().write_port, segment_}, {.ax = value, .dx = port});
}

} // namespace rig
