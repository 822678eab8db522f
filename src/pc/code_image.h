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

/// Adds the shifts to the segment words of an overlay at `start`: `own_shift` to those of its own functions,
/// `program_shift` to those of the program's.
void relocate_overlay(far_pointer start, std::uint16_t own_shift, std::uint16_t program_shift);

} // namespace pc
