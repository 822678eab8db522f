#pragma once

#include "runtime/flags.h"

#include <cstdint>
#include <optional>

namespace pc {

/// Where a key lies on the keyboard. The BIOS gives some keys another code while Shift, Ctrl or Alt is held.
// clang-format off
enum class scan_code : std::uint8_t {
    none = 0x00, escape = 0x01, digit_1 = 0x02, equals = 0x0D, backspace = 0x0E, tab = 0x0F,
    q = 0x10, w, e, r, t, y, u, i, o, p,
    enter = 0x1C,
    a = 0x1E, s, d, f, g, h, j, k, l,
    z = 0x2C, x, c, v, b, n, m, slash = 0x35,
    space = 0x39,
    f1 = 0x3B, f2, f3, f4, f5, f6, f7, f8, f9, f10,
    home = 0x47, up, page_up, gray_minus, left, center, right, gray_plus, end, down, page_down, insert, del,
    shift_f1 = 0x54, ctrl_f1 = 0x5E, alt_f1 = 0x68, alt_f10 = 0x71,
    ctrl_left = 0x73, ctrl_right, ctrl_end, ctrl_page_down, ctrl_home,
    alt_1 = 0x78, alt_equals = 0x83, ctrl_page_up = 0x84, alt_home = 0x97,
};
// clang-format on

/// Whether the key has one of the letters A to Z on it. The other keys of its three rows can give a letter of a
/// national keyboard, a control character among them.
constexpr bool is_letter_key(scan_code key) {
    return (key >= scan_code::q && key <= scan_code::p) || (key >= scan_code::a && key <= scan_code::l) ||
           (key >= scan_code::z && key <= scan_code::m);
}

constexpr char escape_character = '\x1B';

/// A key press as the BIOS reports it.
struct alignas(2) key {
    char character; ///< zero for an extended key: a function or cursor key, or one pressed with Alt
    scan_code scan;

    constexpr bool is_extended() const { return character == '\0'; }
    constexpr bool is_extended(scan_code code) const { return is_extended() && scan == code; }
    constexpr bool is_escape() const { return character == escape_character; }
    constexpr bool is_enter() const { return character == '\r'; }

    constexpr bool operator==(const key&) const = default;
};
static_assert(sizeof(key) == 2);

enum class shift_key : std::uint8_t {
    right_shift = 0x01,
    left_shift = 0x02,
    ctrl = 0x04,
    alt = 0x08,
    caps_lock = 0x40,
    insert = 0x80,
};
using shift_state = runtime::flags<shift_key>;

/// Waits for a key and takes it out of the BIOS buffer.
key read_key();

/// The same, for the keys that only the enhanced keyboard has too.
key read_enhanced_key();

/// The key that `read_key` would give, left in the buffer.
std::optional<key> waiting_key();

/// Drops every key that was typed ahead.
void flush_keyboard();

shift_state held_shift_keys();

/// Puts a key into the BIOS buffer as if it had been typed. It is lost when the buffer is full.
void push_key(key typed);

} // namespace pc
