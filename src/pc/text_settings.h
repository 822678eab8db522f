#pragma once

#include "pc/graphics_bios.h"

#include <array>
#include <cstdint>

namespace pc {

/// Whether the top bit of an attribute makes a cell blink; otherwise it brightens the background.
bool attributes_blink();
void set_attributes_blink(bool blink);

/// What programs adjust in a text mode and setting the mode undoes, as far as only a VGA lets it be read.
struct vga_text_settings {
    std::array<std::uint8_t, palette_register_count>
        palette;                             ///< which of the colours each attribute and the border show
    std::array<std::uint8_t, 64 * 3> colors; ///< red, green and blue
    std::array<std::uint8_t, 4> cursor;      ///< shape and place, which a program may have set behind the BIOS's back

    void read();
    void write() const;
};

} // namespace pc
