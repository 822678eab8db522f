#pragma once

#include "graphics/drawing.h"
#include "pc/far_memory.h"

#include <cstdint>

// All of this needs a living `screen_access`.

namespace graphics {

/// Where a byte of a row of the screen lies, with its bank selected.
pc::far_pointer screen_address(unsigned y, unsigned byte);

struct ink {
    std::uint8_t color;
    write_mode mode;
};

/// Paints those of the eight pixels from `left` on whose bits are set in `pattern`, as far as the screen goes.
void paint_pixels(point left, std::uint8_t pattern, ink paint);

} // namespace graphics
