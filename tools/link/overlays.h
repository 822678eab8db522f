#pragma once

#include "program.h"

#include <cstdint>

// src/pc/code_image.h reads what these records describe.

namespace lvlink {

/// An overlay is this header, its code, and the positions of the segment words in that code: first those that count
/// from the overlay's own start, then those that count from the program's.
struct overlay_header {
    std::uint16_t relocation_table;
    std::uint16_t own_relocations;
    std::uint16_t program_relocations;
    std::uint16_t end_start; ///< of the code that the program may leave out, which lasts to the relocation table
};

/// Where the overlays lie in the program file, one after the other.
struct overlay_directory {
    std::uint32_t file_position;
    std::uint16_t overlay_size;
    std::uint16_t overlay_count;
};

/// Moves the functions into the program's overlays of `size` bytes, in their order. Every way into an overlay from
/// outside it, and every pointer to one of its functions, then leads to a stub at the end of `stubs_place`. When the
/// functions of an overlay share its segment, they may use near calls and jumps between each other.
void make_overlays(object_file& object, std::uint32_t size, const std::vector<piece*>& functions, group& stubs_place,
                   const std::vector<piece*>& data, program& linked, bool shares_segment);

} // namespace lvlink
