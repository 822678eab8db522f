#pragma once

#include <cstdint>

namespace core {

constexpr std::uint16_t default_max_ems = 3000; ///< kilobytes

/// The built-in settings, for a VGA that has no video modes and no layouts yet. The colours stay as they are.
void set_defaults();

/// The built-in settings with the video modes, layouts and colours that suit this machine.
void restore_defaults();

} // namespace core
