#pragma once

#include <cstdint>

namespace records {

enum class printer_kind : std::uint8_t { laserjet, dot_matrix };
enum class print_quality : std::uint8_t { draft, quality };
enum class print_scale : std::uint8_t { full, three_quarters, half, quarter, doubled };
enum class scale_mode : std::uint8_t { best_fit = 1, fixed = 2 };

/// Sizes are in the dots of the chosen printer and quality.
struct printer_options {
    std::uint16_t left_margin;
    std::uint16_t top_margin;
    std::uint16_t print_width;
    std::uint16_t print_height;
    std::uint16_t page_width;
    std::uint16_t page_height;
    printer_kind printer_type;
    std::uint8_t printer_port; ///< 0 for LPT1
    std::uint8_t printer_mode; ///< not 0: the page is ejected after a picture
    records::print_quality print_quality;
    records::print_scale print_scale;
    records::scale_mode scale_mode;
};
static_assert(sizeof(printer_options) == 18);

} // namespace records
