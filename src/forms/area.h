#pragma once

#include <cstdint>

namespace forms {

/// A rectangle of text cells, counted from 0 at the top left of whatever holds it.
struct area {
    std::uint8_t row = 0;
    std::uint8_t column = 0;
    std::uint8_t width = 0;
    std::uint8_t height = 0;

    constexpr area() = default;
    constexpr area(int row, int column, int width = 0, int height = 1)
        : row(row), column(column), width(width), height(height) {}

    /// With the next, the first column and row that lie outside.
    constexpr int right() const { return column + width; }
    constexpr int bottom() const { return row + height; }

    constexpr bool has_row(int any) const { return any >= row && any < bottom(); }
    constexpr bool has_column(int any) const { return any >= column && any < right(); }

    constexpr area sized(int columns, int rows = 1) const { return {row, column, columns, rows}; }

    constexpr bool operator==(const area&) const = default;
};

enum class direction : std::int8_t { backward = -1, forward = 1 };

} // namespace forms
