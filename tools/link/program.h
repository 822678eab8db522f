#pragma once

#include "layout.h"
#include "object_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lvlink {

/// Pieces that lie together, from a paragraph boundary on.
struct group {
    std::string name;
    std::vector<piece*> pieces;
    std::uint32_t start = 0; ///< in the image
    std::uint32_t size = 0;
};

/// A program with every piece that it needs in its place.
struct program {
    std::vector<group> code;
    std::vector<group> overlays;
    std::uint32_t overlay_size = 0;      ///< of each, in the file and in memory
    bool pads_overlays = true;           ///< to that size; a single overlay that lies apart has just its own
    std::uint32_t overlay_end_start = 0; ///< of the part of that overlay that the program may leave out; 0 for none
    group data;
    std::uint32_t stack_size = 0;
    std::uint32_t memory_size = 0;
    location entry;
    const piece* overlay_directory = nullptr;
};

program lay_out(object_file& object, const std::vector<layout_line>& layout);

} // namespace lvlink
