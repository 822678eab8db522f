#pragma once

#include "program.h"

#include <cstdint>

// src/overlaid/overlay_cache.cpp is the reader of what these records describe.

namespace lvlink {

/// An overlay is this header, its code, and the positions of the segment words in that code: first those that count
/// from the overlay's own start, then those that count from the program's.
struct overlay_header {
    std::uint16_t relocation_table;
    std::uint16_t own_relocations;
    std::uint16_t program_relocations;
};

/// Where the overlays lie in the program file, one after the other.
struct overlay_directory {
    std::uint32_t file_position;
    std::uint16_t overlay_size;
    std::uint16_t overlay_count;
};

/// Moves the functions that the line names out of the last group into the program's overlays. Every way into an overlay
/// from outside it, and every pointer to one of its functions, then leads to a stub in that group.
void make_overlays(object_file& object, const layout_line& line, const std::vector<piece*>& data, program& linked);

} // namespace lvlink
