#pragma once

#include "graphics/geometry.h"
#include "pc/ems.h"

#include <cstdint>

namespace graphics {

/// Rows of pixels, on the screen or in EMS. Each plane of a row is a string of bits, leftmost pixel in the highest
/// bits.
struct surface {
    extent size;
    std::uint16_t stride = 0; ///< bytes to a row in each plane
    std::uint8_t bits = 0;    ///< to a pixel in each plane
    std::uint8_t planes = 0;
    std::uint16_t pages = 0; ///< of EMS; the screen has none
    pc::ems_handle handle = {};
};

constexpr unsigned bytes_for(unsigned pixels, unsigned bits) { return (pixels * bits + 7) / 8; }

} // namespace graphics
