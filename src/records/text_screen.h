#pragma once

#include "pc/far_memory.h"

#include <cstdint>
#include <cstdlib>

namespace pc {
class file;
}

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

/// Tells how the screen in a grabbed text screen file lies, and leaves the file at its first cell. A file without the
/// signature holds bare cells from its first byte, 80 to a row, with the cursor at the top left. False when the file
/// holds no cell, or a header cut short.
[[nodiscard]] bool read_text_screen_header(const pc::file& file, text_screen_header& header);

/// Reads the cells that follow the header onto a text page of that many columns and rows: each stored row on a row
/// of its own, cut where it is wider or longer than the page.
void read_text_screen_cells(const pc::file& file, const text_screen_header& header, pc::far_pointer page,
                            int page_columns, int page_rows);

} // namespace records
