#pragma once

#include <cstdint>

namespace graphics {

/// A pixel, counted from 0 at the top left.
struct point {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
};

struct extent {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

/// All four edges belong to the rectangle.
struct rectangle {
    std::uint16_t left = 0;
    std::uint16_t top = 0;
    std::uint16_t right = 0;
    std::uint16_t bottom = 0;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }

    constexpr bool operator==(const rectangle&) const = default;
};

/// `std::min` works through references, which makes for much longer code in 16 bits.
constexpr int lesser(int first, int second) { return first < second ? first : second; }

} // namespace graphics
