#pragma once

#include "layout.h"
#include "object_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lvlink {

constexpr std::uint32_t paragraph = 16;

constexpr std::uint32_t round_up(std::uint32_t value, std::uint32_t step) { return (value + step - 1) / step * step; }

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
    group data;
    std::uint32_t stack_size = 0;
    std::uint32_t memory_size = 0;
    location entry;
};

program lay_out(object_file& object, const std::vector<layout_line>& layout);

} // namespace lvlink
