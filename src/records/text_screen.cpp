#include "records/text_screen.h"

#include "pc/file.h"
#include "pc/video.h"

#include <algorithm>

namespace records {
namespace {

constexpr int headerless_columns = 80;
constexpr int headerless_row_bytes = headerless_columns * int(sizeof(pc::text_cell));

/// As many rows as the header's signed count can tell.
constexpr int most_headerless_rows = INT16_MAX;

} // namespace

bool read_text_screen_header(const pc::file& file, text_screen_header& header) {
    const std::size_t length = file.read_some(&header, sizeof header);
    const bool is_signed = length >= sizeof header.signature && header.signature == header.expected_signature;
    if (is_signed)
        return length == sizeof header;
    const int size = file.seek(0, pc::file::origin::end);
    if (size <= 0 || file.seek(0) != 0)
        return false;
    const int rows = std::min((size + headerless_row_bytes - 1) / headerless_row_bytes, most_headerless_rows);
    header = {.last_column = std::int16_t(1 - headerless_columns), .last_row = std::int16_t(1 - rows)};
    return true;
}

void read_text_screen_cells(const pc::file& file, const text_screen_header& header, pc::far_pointer page,
                            int page_columns, int page_rows) {
    constexpr int cell = sizeof(pc::text_cell);
    const int rows = std::min(header.rows(), page_rows);
    const int stored_bytes = header.columns() * cell;
    const int shown_bytes = std::min(header.columns(), page_columns) * cell;
    for (int row = 0; row < rows; ++row) {
        file.read_some(page + row * page_columns * cell, shown_bytes);
        file.seek(stored_bytes - shown_bytes, pc::file::origin::current);
    }
}

} // namespace records
