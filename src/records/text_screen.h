#pragma once

#include <cstdint>
#include <cstdlib>

namespace records {

/// The start of a grabbed text screen file. The screen's cells follow, row by row.
struct text_screen_header {
    static constexpr std::uint16_t expected_signature = 0x0202;

    std::uint16_t signature = expected_signature;
    std::uint16_t header_value = 437; ///< readers ignore it
    std::uint16_t cursor_column = 0;
    std::uint16_t cursor_row = 0;
    std::int16_t first_column = 0;
    std::int16_t last_column = 0; ///< counted backwards: -79 for 80 columns
    std::int16_t first_row = 0;
    std::int16_t last_row = 0; ///< likewise

    int columns() const { return std::abs(last_column - first_column) + 1; }
    int rows() const { return std::abs(last_row - first_row) + 1; }
};
static_assert(sizeof(text_screen_header) == 16);

} // namespace records
