#pragma once

namespace resident {

/// Shows the entry of LVTSR.HLP that has this two-character identifier, and waits for Esc.
/// The box stays until the caller restores the screen.
void show_help(const char* identifier);

} // namespace resident
