#pragma once

#include <cstdint>
#include <optional>

namespace resident {

/// Fills the vector records and hooks what LVMAIN needs to reach us: DOS, as yet only for the private call, and its
/// idle call.
void hook_provisionally();

/// Hooks what the settings ask for, unless LVMAIN has, and sets the handlers to work.
void hook_as_configured();

/// Puts back every vector that still leads to us, and makes every handler pass its interrupt on. Answers an interrupt
/// that another program has hooked since, through which we must stay in its chain.
std::optional<std::uint8_t> unhook_all();

} // namespace resident
