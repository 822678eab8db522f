/*
 * Answers the DOS interrupt from maps in memory: the function number picks a handler, which takes
 * its arguments from the registers and leaves its results there. An open handle holds a name and a
 * position, so reads, writes and seeks look the file up again by name. A failure puts its code in
 * AX and sets the carry flag, which tells success from failure because pc::interrupt clears the
 * flags beforehand.
 */
#include "fake/dos.h"

#include "runtime/ascii.h"

#include <algorithm>

namespace fake {
namespace {

constexpr std::uint16_t standard_output = 1;
constexpr std::uint16_t first_file_handle = 5;
constexpr unsigned start_of_free_memory = 0x2000;
/// What fills the paragraph behind each allocated block, where DOS keeps the header of the next.
constexpr std::uint8_t guard_byte = 0xA5;

} // namespace

dos::dos() {
    // A function that nobody has registered makes at() throw, so an unexpected call cannot pass
    // unnoticed.
    services[pc::service::dos] = [this](pc::registers& call) { functions.at(pc::high_byte(call.ax))(call); };
    functions[0x3C] = [this](pc::registers& call) {
        // Creating empties an existing file or adds a new one, so the open that follows finds the
        // name.
        if (const std::string name = name_at(call.ds, call.dx); !devices.contains(name))
            files[name].clear();
        open(call);
    };
    functions[0x3D] = [this](pc::registers& call) { open(call); };
    functions[0x3E] = [this](pc::registers& call) { handles.erase(call.bx); };
    functions[0x3F] = [this](pc::registers& call) { read(call); };
    functions[0x40] = [this](pc::registers& call) { write(call); };
    functions[0x41] = [this](pc::registers& call) {
        if (files.erase(name_at(call.ds, call.dx)) == 0)
            fail(call, pc::dos_error::file_not_found);
    };
    functions[0x42] = [this](pc::registers& call) { seek(call); };
    functions[0x44] = [this](pc::registers& call) {
        constexpr std::uint16_t is_device = 0x80;
        call.dx = devices.contains(handles.at(call.bx).name) ? is_device : 0;
    };
    functions[0x48] = [this](pc::registers& call) { allocate(call); };
    functions[0x49] = [this](pc::registers& call) { release(call); };
    functions[0x56] = [this](pc::registers& call) { rename(call); };
}

void dos::fail(pc::registers& call, pc::dos_error error) {
    call.ax = std::uint16_t(error);
    call.flags |= pc::registers::carry_flag;
}

std::string dos::name_at(std::uint16_t segment, std::uint16_t offset) {
    std::string name = text_at(pc::far_at(segment, offset));
    std::ranges::transform(name, name.begin(), runtime::to_upper);
    // This follows the upper-casing because the directory is kept in upper case: under "C:\GAME\",
    // "c:\game\a.txt" becomes "A.TXT".
    if (!working_directory.empty() && name.starts_with(working_directory))
        name.erase(0, working_directory.size());
    return name;
}

void dos::open(pc::registers& call) {
    const std::string name = name_at(call.ds, call.dx);
    if (!files.contains(name) && !devices.contains(name))
        return fail(call, pc::dos_error::file_not_found);
    // One above the highest open handle: with 5 and 6 open the next is 7, even after 5 is closed.
    call.ax = handles.empty() ? first_file_handle : handles.rbegin()->first + 1;
    handles[call.ax] = {name};
}

void dos::read(pc::registers& call) {
    auto& [name, position] = handles.at(call.bx);
    const std::string& contents = files.at(name);
    // A seek may have gone past the end, where substr would throw; clamped, such a read yields 0
    // bytes.
    const std::string taken = contents.substr(std::min(position, contents.size()), call.cx);
    std::ranges::copy(taken, at(pc::far_at(call.ds, call.dx), call.cx));
    position += taken.size();
    call.ax = taken.size();
}

void dos::write(pc::registers& call) {
    const auto* source = reinterpret_cast<const char*>(at(pc::far_at(call.ds, call.dx), call.cx));
    call.ax = call.cx;
    if (call.bx == standard_output) {
        output.append(source, call.cx);
        return;
    }
    auto& [name, position] = handles.at(call.bx);
    // A full disk shortens the write without an error: 16 bytes with 10 free leave 10 in AX.
    call.ax = std::min<std::size_t>(call.cx, free_disk_space);
    free_disk_space -= call.ax;
    // Overwrites and, at the end, extends: 4 bytes at position 4 of a 6-byte file make it 8 long.
    // A position beyond the end throws.
    files.at(name).replace(position, call.ax, source, call.ax);
    position += call.ax;
}

void dos::seek(pc::registers& call) {
    auto& [name, position] = handles.at(call.bx);
    const std::size_t origins[] = {0, position, files.at(name).size()};
    // The cast drops the carry of a negative offset: from the end of 100 bytes, FFFF:FFFC gives
    // 0x100000060, cut to 96. AL must be 0, 1 or 2.
    position = std::uint32_t(origins[pc::low_byte(call.ax)] + (unsigned(call.cx) << 16 | call.dx));
    call.ax = position;
    call.dx = position >> 16;
}

void dos::rename(pc::registers& call) {
    const std::string from = name_at(call.ds, call.dx);
    const std::string to = name_at(call.es, call.di);
    if (!files.contains(from) || files.contains(to))
        return fail(call, pc::dos_error::access_denied);
    files[to] = files.extract(from).mapped();
}

void dos::allocate(pc::registers& call) {
    // The extra paragraph is the guard: a block of 0x10 at 0x2000 has it at 0x2010, and the next
    // block starts at 0x2011.
    const unsigned start = blocks.empty() ? start_of_free_memory : blocks.rbegin()->first + blocks.rbegin()->second + 1;
    const unsigned free = end_of_memory > start ? end_of_memory - start : 0;
    if (call.bx > free) {
        // The caller learns the largest size that would succeed.
        call.bx = free;
        return fail(call, pc::dos_error::not_enough_memory);
    }
    blocks[start] = call.bx;
    guarded.insert(start);
    std::fill_n(guard_of(start), pc::paragraph_size, guard_byte);
    call.ax = start;
}

void dos::release(pc::registers& call) {
    // Blocks that a test entered by itself have no guard to check. The check must precede the
    // erase below, since guard_of needs the block's size.
    if (guarded.erase(call.es)) {
        const std::uint8_t* guard = guard_of(call.es);
        require(std::all_of(guard, guard + pc::paragraph_size, [](std::uint8_t byte) { return byte == guard_byte; }),
                "a program wrote past the end of a memory block", call.es);
    }
    blocks.erase(call.es);
}

std::uint8_t* dos::guard_of(std::uint16_t block) {
    return at(pc::far_at(std::uint16_t(block + blocks.at(block))), pc::paragraph_size);
}

} // namespace fake
