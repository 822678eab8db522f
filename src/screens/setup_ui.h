#pragma once

#include "core/dos_command.h"

namespace screens {

/// The full-screen configuration, from its title screen until the user leaves. False when it could not start.
bool run_setup_ui(core::command_runner runner);

/// Brings the menu bar and the title line in line with the settings' colour scheme.
void apply_colors();

/// Makes "Install TSR" and "Uninstall TSR" show the resident part's present state.
void update_install_items();

/// The settings as they are now no longer count as changed.
void note_settings_saved();

} // namespace screens
