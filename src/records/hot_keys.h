#pragma once

#include "pc/keyboard.h"
#include "runtime/flags.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace records {

constexpr std::size_t max_hot_keys = 10;

/// The low nibble picks the action; Point & Shoot is Shoot with `moves_cursor_first`.
enum class hot_key_function : std::uint8_t {
    menu = 0x01,
    grab = 0x03,
    watch = 0x0A,
    view = 0x0B,
    shoot = 0x14,
    point_and_shoot = 0x54,
};
constexpr std::uint8_t moves_cursor_first = 0x40;

constexpr bool is_known(hot_key_function function) {
    switch (function) {
    case hot_key_function::menu:
    case hot_key_function::grab:
    case hot_key_function::watch:
    case hot_key_function::view:
    case hot_key_function::shoot:
    case hot_key_function::point_and_shoot: return true;
    }
    return false;
}

enum class hot_key_source : std::uint8_t { keyboard = 0x02, print_screen = 0x40 };

/// A key as the hot-key table holds it.
struct hot_key_press {
    pc::scan_code scan_code;     ///< the scan code that the key has without Shift, Ctrl and Alt
    pc::shift_state shift_flags; ///< Shift, Ctrl and Alt alone, with either Shift key standing for both
};

struct hot_key_entry {
    static constexpr std::uint8_t unassigned = 0xFF;

    pc::scan_code scan_code;     ///< as in `hot_key_press`
    pc::shift_state shift_flags; ///< likewise
    hot_key_function function_code;
    std::uint8_t filler;

    static constexpr hot_key_entry without_key(hot_key_function function) {
        return {pc::scan_code{unassigned}, pc::shift_key{unassigned}, function, 0};
    }

    constexpr bool is_assigned() const {
        return scan_code != pc::scan_code{unassigned} || shift_flags.bits != unassigned;
    }

    constexpr bool is_for(hot_key_press key) const {
        return scan_code == key.scan_code && shift_flags == key.shift_flags;
    }
};
static_assert(sizeof(hot_key_entry) == 4);

struct hot_key_table {
    runtime::flags<hot_key_source> hot_key_method;
    std::uint8_t hot_key_count;
    std::array<hot_key_entry, max_hot_keys> hot_key;

    std::span<const hot_key_entry> entries() const { return {hot_key.data(), hot_key_count}; }
};
static_assert(sizeof(hot_key_table) == 42);

/// The hot key that a key word from any of the BIOS's keyboard functions stands for, with the shift keys held now.
/// Its scan code is `none` for a key that cannot be told, and for a key that belongs to the program: one that comes
/// with a character of its own while Ctrl or Alt is held, which a keyboard driver has made of it.
hot_key_press key_value_from_bios(pc::key key, pc::shift_state held);

} // namespace records
