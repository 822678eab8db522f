#pragma once

#include <cstdint>

namespace records {

template <typename Coordinate> struct point {
    Coordinate x;
    Coordinate y;

    constexpr bool operator==(const point&) const = default;
};

/// A rectangle with its edges included; y grows downwards.
template <typename Coordinate> struct rect {
    point<Coordinate> lower_left;
    point<Coordinate> upper_right;

    constexpr Coordinate left() const { return lower_left.x; }
    constexpr Coordinate right() const { return upper_right.x; }
    constexpr Coordinate top() const { return upper_right.y; }
    constexpr Coordinate bottom() const { return lower_left.y; }

    constexpr bool operator==(const rect&) const = default;
};

/// In cells of a text screen.
using byte_rect = rect<std::uint8_t>;

/// In fractions of the screen, from 0 to `whole_screen`.
using word_rect = rect<std::int16_t>;
constexpr std::int16_t whole_screen = 32767;

/// A test of a text cell's attribute.
struct select_attributes {
    std::uint16_t fg_color_mask; ///< with the next, what the attribute dialog shows; no part of the test
    std::uint8_t bg_color_mask;
    std::uint8_t use_mask;
    std::uint8_t use_value;
    std::uint8_t not_mask;
    std::uint8_t not_value;
    std::uint8_t filler;

    constexpr bool accepts(std::uint8_t attribute) const {
        return (attribute & use_mask) == use_value && (attribute & not_mask) != not_value;
    }

    constexpr bool operator==(const select_attributes&) const = default;
};
static_assert(sizeof(select_attributes) == 8);

/// Accepts every attribute, with no colour chosen.
constexpr select_attributes any_attribute{0, 0, 0, 0, 0, 0xFF, 0};

struct change_attributes {
    std::uint8_t new_and;
    std::uint8_t new_or;

    constexpr std::uint8_t applied_to(std::uint8_t attribute) const { return (attribute & new_and) | new_or; }

    constexpr bool operator==(const change_attributes&) const = default;
};
static_assert(sizeof(change_attributes) == 2);

constexpr change_attributes blinking{.new_and = 0xFF, .new_or = 0x80};

} // namespace records
