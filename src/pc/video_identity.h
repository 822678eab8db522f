#pragma once

#include <cstdint>
#include <optional>

// Questions that only some video BIOSes answer. The others ignore them.

namespace pc {

/// A VGA's or an MCGA's word on the display in use. Other adaptors have further codes.
enum class display_code : std::uint8_t { cga = 2, ega_color = 4, ega_mono = 5, vga_mono = 7, vga_color = 8 };

std::optional<display_code> active_display_code();

/// Whether there is an EGA, and it is the adaptor in use.
bool ega_is_active();

bool has_video7_bios();
unsigned video7_kilobytes();

} // namespace pc
