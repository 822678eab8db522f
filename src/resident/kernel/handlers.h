#pragma once

#include "pc/disk_errors.h"
#include "pc/far_memory.h"
#include "records/resident_block.h"

#include <cstdint>

// What handlers.s offers, and what it calls.

namespace resident {

/// The first byte of an interrupt handler; they lie in the data segment.
using handler = const std::uint8_t;

struct [[gnu::packed]] stack_address {
    const void* pointer;
    std::uint16_t segment;
};

extern "C" {

extern handler print_screen_handler, int16_hook, timer_hook, int21_hook, idle_hook;
extern handler critical_error_trap, break_trap, ctrl_c_trap;

/// Where the stack of an activation begins.
extern stack_address own_stack;

/// Print Screen was pressed over a graphics screen during an action.
extern volatile bool print_screen_wanted;

/// Ctrl-C was pressed while the abort traps were in place.
extern volatile bool ctrl_c_noted;

/// What the critical-error trap saw last.
extern struct [[gnu::packed]] {
    pc::critical_error code;
    std::uint8_t drive;
} last_critical_error;

// Each of these is called with the busy bit held.

/// `request` is the AX of the program's keyboard call. True for a hot key, which the program must not see.
bool on_key(std::uint16_t key, std::uint16_t request);

/// False when the BIOS is to print the screen.
bool on_print_screen();

void on_watch_due();
void on_action_pending();
void on_dos_idle();
void on_request(records::request what);
/// The program ends, and with it any action that is pending over it.
void on_program_end();
}

} // namespace resident
