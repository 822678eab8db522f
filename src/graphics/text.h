#pragma once

#include "graphics/drawing.h"
#include "pc/far_memory.h"

#include <cstdint>

namespace graphics {

struct text_style {
    std::uint8_t height; ///< of the ROM font: 8, 14 (EGA and VGA) or 16 (VGA)
    std::uint8_t color;
    write_mode mode;
    /// Found for the first character drawn in the style, so keep one style for a whole drawing. Not for longer: a
    /// code-page driver may give the BIOS another font in between.
    pc::far_pointer font = {};
};

constexpr bool supports_graphics_text(unsigned display_type) { return display_type <= 21; }

/// Draws a character of a ROM font, 8 pixels wide, with its top left pixel at `corner`; its background stays.
/// Call it only while a `screen_access` lives.
/// This is the only way into the graphics-text code, which a program may drop from memory.
extern "C" void text_draw_character(char character, point corner, text_style& style);

} // namespace graphics
