#pragma once

#include "forms/area.h"
#include "pc/keyboard.h"

#include <cstdint>

namespace forms {

/// The keys and buttons that have a meaning of their own. Any other key has its character for a value, or without one
/// its scan code in the high byte.
enum class key : std::uint16_t {
    backspace = '\b',
    tab = '\t',
    ctrl_enter = '\n',
    enter = '\r',
    escape = pc::escape_character,
    space = ' ',
    shift_tab = 0x0F00,
    alt_v = 0x2F00,
    alt_m = 0x3200,
    f1 = 0x3B00,
    f2 = 0x3C00,
    f3 = 0x3D00,
    home = 0x4700,
    up = 0x4800,
    page_up = 0x4900,
    gray_minus = 0x4A2D,
    left = 0x4B00,
    right = 0x4D00,
    gray_plus = 0x4E2B,
    end = 0x4F00,
    down = 0x5000,
    page_down = 0x5100,
    del = 0x5300,
    ctrl_left = 0x7300,
    ctrl_right = 0x7400,
    left_click = 0xFE00,
    right_click = 0xFF00,
};

/// A key press or a mouse click.
struct event {
    key code;
    std::int16_t row = 0; ///< with the next, where a click fell
    std::int16_t column = 0;

    static event of_key(pc::key pressed);

    /// Zero when the key has none.
    constexpr char character() const { return char(code); }

    constexpr bool is_printable() const { return std::uint8_t(code) >= ' ' && character() != '\x7F'; }
    constexpr bool is_click() const { return code == key::left_click || code == key::right_click; }

    /// Space or a click: what toggles a field or opens its pop-up.
    constexpr bool activates() const { return code == key::space || is_click(); }

    constexpr bool is_in(area place) const { return place.has_row(row) && place.has_column(column); }

    /// The same click, counted from the corner of `place`.
    constexpr event within(area place) const {
        return {code, std::int16_t(row - place.row), std::int16_t(column - place.column)};
    }

    /// The capital letter of an Alt key that leads to a button; zero for any other key.
    char alt_key_letter() const;
};

/// Waits for the user.
event read_event();

/// Has the last click come again and again, like a key, for as long as the left button stays down.
void repeat_click();

/// The sound of a refused key.
void beep();

} // namespace forms
