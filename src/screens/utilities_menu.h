#pragma once

#include "core/dos_command.h"

namespace screens {

/// How this program runs its DOS shell; set for as long as the screens run.
inline constinit core::command_runner shell_runner = nullptr;

void cmd_file_view();
void cmd_layout_summary();
void cmd_status();
void cmd_shell();

} // namespace screens
