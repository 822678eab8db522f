#pragma once

#include "pc/far_memory.h"

#include <cstdint>

// Code that a program reads from its own file, behind the image that DOS loads, and places itself. Each such overlay is
// a header, its code, and the positions of the segment words in that code: first those that count from the overlay's
// own start, then those that count from the program's. The linker writes them.

namespace pc {

/// Where the overlays lie in the program file, one after the other.
struct overlay_places {
    std::uint32_t file_position;
    std::uint16_t overlay_size; ///< of each, in the file and in memory
    std::uint16_t overlay_count;
};

extern "C" const overlay_places overlay_directory;

struct overlay_header {
    std::uint16_t relocation_table;
    std::uint16_t own_relocations;
    std::uint16_t program_relocations;
    std::uint16_t end_start; ///< of the code that the program may leave out, which lasts to the relocation table
};

// The linker leads every way into an overlay through a stub, a far call of `overlay_entry` (runtime/overlay_calls.s)
// followed by the target. That calls the program's `enter_overlay`, which makes the target present and aims the frame
// at it, and on the way back `overlay_exit` calls `leave_overlay`, which answers where to go on.

/// What follows the call in a stub.
struct [[gnu::packed]] stub_target {
    std::uint16_t offset;
    std::uint8_t overlay;
};

/// The top of the stack in `overlay_entry`: two far addresses, that of the rest of the stub and the stub's caller's.
/// `enter_overlay` turns the first into the target's and the second into that of `overlay_exit`.
struct stub_frame {
    far_pointer next;
    far_pointer return_address;
};

extern "C" {
/// A program with overlays behind such stubs has these two, for `overlay_entry` and `overlay_exit`.
void enter_overlay(stub_frame& frame);
/// Answers the far address to go on at.
std::uint32_t leave_overlay();

void overlay_exit();
}

// Code that the program places itself is entered through direct stubs instead: far jumps, whose segment the program
// sets wherever it puts the code.

struct [[gnu::packed]] direct_stub {
    std::uint8_t far_jump = 0xEA;
    std::uint16_t offset;
    std::uint16_t segment;
};

extern "C" {
/// The linker's labels around the direct stubs, which lie one after the other.
void direct_stubs_start();
void direct_stubs_end();
}

/// Adds the shifts to the segment words of an overlay at `start`: `own_shift` to those of its own functions,
/// `program_shift` to those of the program's.
void relocate_overlay(far_pointer start, std::uint16_t own_shift, std::uint16_t program_shift);

} // namespace pc
