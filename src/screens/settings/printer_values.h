#pragma once

#include "records/printer.h"

#include <cstdint>

namespace screens {

enum class scaling : std::uint8_t { quarter, half, three_quarters, full, doubled, best_fit };

/// The printer settings as the user sees them. Lengths are in hundredths of an inch.
struct printer_values {
    records::printer_kind type;
    std::uint8_t port;
    records::print_quality quality;
    scaling scale;
    int page_width;
    int page_height;
    int top;
    int bottom;
    int left;
    int right;

    bool operator==(const printer_values&) const = default;
};

printer_values values_of(const records::printer_options& options);

enum class page_fault { none, too_large, no_printable_area };

/// The options change only when the answer is `none`.
[[nodiscard]] page_fault store_printer_values(const printer_values& values, records::printer_options& options);

} // namespace screens
