#pragma once

#include "pc/far_memory.h"

#include <array>
#include <cstdint>

// What a program needs of DOS and the hardware to stay in memory and to work in the middle of another.

namespace pc {

/// The address of the count of DOS calls in progress. Since DOS 3 the byte before it is not zero while DOS deals with a
/// critical error; in DOS 2 that is the byte after it.
far_pointer indos_address();

void set_current_psp(std::uint16_t psp);

/// Whether every DOS call looks for Ctrl-C, and not only the console functions.
bool break_checking();
void set_break_checking(bool on);

/// What DOS tells about the last call that failed, in the form in which it takes it back.
struct extended_error {
    std::array<std::uint16_t, 11> registers;

    void read();
    void write() const;
};

/// Gives other resident programs their turn while nothing is to be done.
void announce_idle();

/// Closes what standard input and output were redirected to; they become the same as standard error.
void undo_redirection();

/// Ends the program, but leaves this much of it in memory, counted from its PSP.
[[noreturn]] void stay_resident(unsigned paragraphs, std::uint8_t exit_code = 0);

/// A bit for each hardware interrupt whose handler has begun and has not yet acknowledged it. Until then it holds off
/// all of a higher bit; the timer has the lowest, the keyboard the next.
unsigned interrupts_in_service();
constexpr unsigned timer_interrupt = 0x01;

void acknowledge_timer_interrupt();

/// Whether the BIOS may be waiting for a drive: a diskette is turning, or the hard disk is carrying out a command.
bool disk_at_work();

} // namespace pc
