#pragma once

#include "graphics/surface.h"
#include "pc/graphics_bios.h"
#include "records/video.h"

#include <cstdint>

namespace graphics {

enum class memory_layout : std::uint8_t {
    cga,      ///< even rows, then odd rows 8 KB further on
    hercules, ///< the same with four groups of rows
    planar,   ///< four planes behind one address, each with a bit of every pixel
    linear,   ///< a byte to a pixel, seen through a window of one 64 KB bank
};

struct display_type {
    std::uint8_t video_mode;
    memory_layout layout;
    std::uint8_t depth; ///< bits of colour to a pixel
    records::vga_chip chip;
    extent size;
};

/// The EGA's mode for a monochrome monitor. Its palette is not one of colours, and a second plane brightens pixels.
constexpr std::uint8_t ega_monochrome_mode = 0x0F;

constexpr unsigned color_planes = 4;

struct chosen_display {
    display_type type = {};
    surface screen;
    std::uint16_t segment = 0;
    std::uint8_t interleave = 0; ///< the number of low bits of a row's number that pick its group
    std::uint8_t number = 0;
    pc::video_bios bios = {};

    bool has_vga() const { return bios == pc::video_bios::vga; }

    /// The modes that go back to the CGA and the Hercules card make no use of it.
    bool uses_graphics_controller() const { return interleave == 0; }
};

/// What `choose_display_type` chose.
inline chosen_display display;

/// False too for a rectangle with reversed corners.
bool lies_on_screen(const rectangle& area);

/// Sets the chosen type's video mode, and with it the standard palette, even if that mode is on.
void set_graphics_mode();

} // namespace graphics
