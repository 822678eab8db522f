#pragma once

#include <cstdint>

namespace forms {

/// The colours of a text cell: foreground in bits 0 to 3, background in bits 4 to 6, and `blinking`.
using attribute = std::uint8_t;

constexpr attribute foreground_bits = 0x0F;
constexpr attribute background_bits = 0x70;
constexpr attribute blinking = 0x80;

constexpr attribute light_gray_on_black = 0x07;

/// The colours of a window's parts.
struct palette {
    attribute text = 0;
    attribute fields = 0;
    attribute current = 0;
    attribute protect = 0;
    attribute border = 0;
    attribute marked_active = 0; ///< a marked row under the cursor
    attribute marked_inactive = 0;

    /// One colour for all inside the border.
    static constexpr palette plain(attribute text, attribute border) { return {text, text, text, text, border}; }
};

} // namespace forms
