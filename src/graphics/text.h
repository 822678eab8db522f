#pragma once

#include "graphics/drawing.h"

#include <cstdint>

namespace graphics {

struct text_style {
    std::uint8_t height; ///< of the ROM font: 8, 14 (EGA and VGA) or 16 (VGA)
    std::uint8_t color;
    write_mode mode;
};

constexpr bool supports_graphics_text(unsigned display_type) { return display_type <= 21; }

/// Draws a character of a ROM font, 8 pixels wide, with its top left pixel at `corner`; its background stays.
/// Call it only while a `screen_access` lives.
/// This is the only way into the graphics-text code, which a program may drop from memory.
extern "C" void text_draw_character(char character, point corner, const text_style& style);

} // namespace graphics
