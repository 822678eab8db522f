#pragma once

#include "graphics/geometry.h"
#include "records/printer.h"

#include <cstdint>

namespace graphics {

/// Every job resets the printer first.
struct print_job {
    std::uint8_t port; ///< 0 for LPT1
    records::printer_kind printer;
    records::print_quality quality;
    records::print_scale scale;
    point margin; ///< where the top left pixel goes, in printer dots
    bool eject;
};

/// A printer is not ready when it is off line, out of paper or in error, or stays busy for longer than the BIOS
/// would wait for it.
enum class print_result : std::uint8_t { done, unreadable, not_two_color, no_port, not_ready, cancelled };

/// Prints the dark pixels of a two-colour PCX file. Esc cancels, and other keys typed meanwhile are dropped.
[[nodiscard]] print_result send_pcx_to_printer(const char* name, const print_job& job);

/// Prints the lit pixels of a two-colour screen. Esc cancels.
[[nodiscard]] print_result send_screen_to_printer(const print_job& job);

} // namespace graphics
