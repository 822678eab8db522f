#include "resident/kernel/borrowed_dos.h"

#include "pc/bios_data.h"
#include "pc/process.h"
#include "resident/kernel/block.h"
#include "resident/kernel/handlers.h"

namespace resident {
namespace {

/// In the order of `trapped`.
constexpr std::uint8_t trapped_interrupts[] = {pc::ctrl_break_interrupt, pc::critical_error_interrupt,
                                               pc::ctrl_c_interrupt};

/// While the installer waits for LVMAIN, our PSP holds the stack that DOS will return to it on, and any DOS call made
/// under that PSP would overwrite it.
bool own_psp_is_free() { return block.resident_size != 0; }

} // namespace

abort_traps::abort_traps()
    : vectors{pc::address_of(&break_trap), pc::address_of(&critical_error_trap), pc::address_of(&break_trap)} {
    take_back(trapped::all);
}

void abort_traps::lift(trapped which) {
    for (unsigned trap = 0; trap < unsigned(which); ++trap)
        exchange(trap);
}

void abort_traps::take_back(trapped which) {
    for (unsigned trap = unsigned(which); trap-- > 0;)
        exchange(trap);
}

void abort_traps::exchange(unsigned trap) {
    const pc::far_pointer previous = pc::interrupt_vector(trapped_interrupts[trap]);
    pc::set_interrupt_vector(trapped_interrupts[trap], vectors[trap]);
    vectors[trap] = previous;
}

borrowed_dos::borrowed_dos()
    : caller_psp(pc::current_psp()), break_checking(pc::break_checking()),
      break_flag(pc::peek8(pc::bios_data::break_flag)) {
    pc::set_break_checking(false);
    if (own_psp_is_free())
        pc::set_current_psp(block.psp);
    last_error.read();
    block.error_trap = records::trap_flag::installed;
}

borrowed_dos::~borrowed_dos() {
    block.error_trap.clear(records::trap_flag::installed);
    last_error.write();
    pc::set_current_psp(caller_psp);
    pc::set_break_checking(break_checking);
    // Some DOS acts on the BIOS's flag at its next call, and would end the program underneath.
    pc::poke8(pc::bios_data::break_flag, break_flag);
}

} // namespace resident
