#pragma once

#include "graphics/drawing.h"
#include "pc/far_memory.h"

#include <cstdint>

// All of this needs a living `screen_access`.

namespace graphics {

/// Where a byte of a row of the screen lies, with its bank selected.
pc::far_pointer screen_address(unsigned y, unsigned byte);

/// A column of the screen, eight pixels wide, that is painted where the bits of its rows are set.
struct stencil {
    pc::far_pointer rows;
    std::uint8_t height;
    std::uint8_t color;
    write_mode mode;
};

/// As far as the screen goes.
void paint_stencil(point corner, const stencil& shape);

} // namespace graphics
