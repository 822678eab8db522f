#include "resident/kernel/borrowed_dos.h"

#include "pc/bios_data.h"
#include "pc/process.h"
#include "resident/kernel/block.h"
#include "resident/kernel/handlers.h"

namespace resident {
namespace {

/// In the order of `trapped`.
handler* const traps[] = {&break_trap, &critical_error_trap, &ctrl_c_trap};

/// While the installer waits for LVMAIN, our PSP holds the stack that DOS will return to it on, and any DOS call made
/// under that PSP would overwrite it.
bool own_psp_is_free() { return block.resident_size != 0; }

} // namespace

void abort_traps::lift(trapped which) {
    for (unsigned trap = 0; trap < unsigned(which); ++trap)
        vectors[trap].give_back();
}

void abort_traps::take_back(trapped which) {
    for (unsigned trap = unsigned(which); trap-- > 0;)
        vectors[trap].take(pc::address_of(traps[trap]));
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
