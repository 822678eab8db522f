/*
 * Controls guest programs from the host by reading and writing the variables they share.
 * `load_guest` runs a program and returns the linear address of its variables, and the methods add
 * a field's offset to such an address. The type given to peek or poke sets how many bytes move, so
 * it has to agree with the guest's layout as much as the offset does.
 */
#include "rig/guests.h"

#include "rig/bios_data.h"

namespace rig {
namespace {

/// Offsets of the shared variables in guests/printer.s.
enum printer_field : address { count = 0, capacity = 4, paper = 8, failure_status = 12, port = 13, busy_until = 14 };

/// Offsets of the shared variables in guests/strict.s.
enum strict_dos_field : address {
    // The counts at 0, 2 and 6 are read as 16-bit words. The other fields have one byte of room
    // each: `user_answer` at 5 ends where `break_count` begins.
    reentry_count = 0,
    critical_error_count = 2,
    drive_ready = 4,
    // Aborts and breaks
    user_answer = 5,
    break_count = 6,
    drive_a_error = 8,
    idle_in_handle_reads = 9,
    breaks_at_every_call = 10,
    drive_a_write_protected = 11,
};

// EMS and XMS are handed out from the bottom of extended memory, far below this.
constexpr address paper_start = 11 << 20;
// The paper runs from 11 MiB to 15 MiB, inside the 16 MiB that the emulator is configured with.
constexpr std::uint32_t paper_size = 4 << 20;

} // namespace

address load_guest(machine& pc, std::string_view name) {
    pc.run(name);
    return linear(pc.program_segment(name), shared_variables_offset);
}

printer::printer(machine& pc) : guest_(pc.guest()), variables_(load_guest(pc, "PRINTER")) {
    guest_.poke(variables_ + paper, paper_start);
    recover();
}

bytes printer::output() { return guest_.read(paper_start, guest_.peek<std::uint32_t>(variables_ + count)); }

void printer::discard_output() { guest_.poke(variables_ + count, std::uint32_t{0}); }

int printer::last_port() { return guest_.peek<std::uint8_t>(variables_ + port); }

// The capacity is a total, not a remainder: with 100 bytes printed and 10 more allowed it becomes
// 110. The status is stored first, so it is in place by the time the new limit applies.
void printer::fail_after(std::uint32_t more_bytes, fault status) {
    guest_.poke(variables_ + failure_status, status);
    guest_.poke(variables_ + capacity, guest_.peek<std::uint32_t>(variables_ + count) + more_bytes);
}

// The guest gets a moment on the BIOS clock, not a duration: 18 ticks from tick 1000 gives 1018.
// `forever` is stored as it is, without adding the clock.
void printer::be_busy_for(std::uint32_t ticks) {
    const std::uint32_t now = guest_.peek<std::uint32_t>(bios_data::tick_count);
    guest_.poke(variables_ + busy_until, ticks == forever ? forever : now + ticks);
}

// Leaves the count alone, so output from before the fault can still be read.
void printer::recover() {
    guest_.poke(variables_ + failure_status, fault::out_of_paper);
    guest_.poke(variables_ + capacity, paper_size);
    guest_.poke(variables_ + busy_until, std::uint32_t{0});
}

int strict_dos::reentries() { return guest_.peek<std::uint16_t>(variables_ + reentry_count); }

int strict_dos::critical_errors() { return guest_.peek<std::uint16_t>(variables_ + critical_error_count); }

void strict_dos::set_drive_a_ready(bool ready) { guest_.poke(variables_ + drive_ready, ready); }

void strict_dos::answer_critical_errors(answer given) { guest_.poke(variables_ + user_answer, given); }

int strict_dos::breaks() { return guest_.peek<std::uint16_t>(variables_ + break_count); }

void strict_dos::set_drive_a_error(std::uint8_t code) { guest_.poke(variables_ + drive_a_error, code); }

// This switch and the one for breaks at every call are only ever turned on here.
void strict_dos::call_idle_in_handle_reads() { guest_.poke(variables_ + idle_in_handle_reads, true); }

void strict_dos::act_on_breaks_at_every_call() { guest_.poke(variables_ + breaks_at_every_call, true); }

void strict_dos::set_drive_a_write_protected(bool is_protected) {
    guest_.poke(variables_ + drive_a_write_protected, is_protected);
}

} // namespace rig
