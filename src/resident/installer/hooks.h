#pragma once

namespace resident {

/// Fills the vector records and hooks what LVMAIN needs to reach us: DOS, as yet only for the private call, and its
/// idle call.
void hook_provisionally();

/// Hooks what the settings ask for, unless LVMAIN has, and sets the handlers to work.
void hook_as_configured();

void unhook_all();

} // namespace resident
