#include "graphics/text.h"

#include "graphics/display_types.h"
#include "graphics/video_memory.h"

namespace graphics {
namespace {

/// A BIOS without an EGA has only 8x8 glyphs, and only those of the first 128 characters.
constexpr unsigned cga_font_characters = 128;
constexpr pc::far_pointer cga_font = pc::far_at(0xF000, 0xFA6E);

/// A program such as GRAFTABL points this interrupt vector at the rest.
constexpr pc::far_pointer upper_font_vector = pc::far_at(0, 0x1F * sizeof(pc::far_pointer));

/// Null when there is no such glyph.
pc::far_pointer find_glyph(std::uint8_t character, text_style& style) {
    const unsigned height = style.height;
    if (display.bios != pc::video_bios::cga) {
        if (style.font.is_null())
            style.font = pc::rom_font(height);
        return style.font + character * height;
    }
    if (character < cga_font_characters)
        return cga_font + character * height;
    const auto upper_font = pc::far_read<pc::far_pointer>(upper_font_vector);
    return upper_font.is_null() ? upper_font : upper_font + (character - cga_font_characters) * height;
}

} // namespace

extern "C" [[gnu::used, gnu::noinline]] void text_draw_character(char character, point corner, text_style& style) {
    const pc::far_pointer glyph = find_glyph(character, style);
    if (!glyph.is_null())
        paint_stencil(corner, {glyph, style.height, style.color, style.mode});
}

} // namespace graphics
