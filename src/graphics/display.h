#pragma once

#include "records/video.h"

#include <cstdint>

namespace graphics {

/// No BIOS has a number for Hercules graphics, so the kit leaves this one in the BIOS data area while it shows them.
constexpr std::uint8_t hercules_graphics_mode = 0x09;

/// Every other operation of the kit works in the display type chosen last. Changes nothing on the screen.
/// False for a number that names no type.
[[nodiscard]] bool choose_display_type(unsigned type);

/// Whether the mode is shown by the kit's display type that it names: at the size of that type, and no deeper.
bool can_show(const records::video_mode_info& mode);

/// Sets the video mode of the display type, unless the BIOS reports it already.
void enter_graphics_mode();

/// Sets the adaptor's 80-column text mode.
void leave_graphics_mode();

/// Whether a Hercules card shows graphics, whatever the BIOS believes. May wait for one frame, a fiftieth of a second.
bool hercules_shows_graphics();

} // namespace graphics
