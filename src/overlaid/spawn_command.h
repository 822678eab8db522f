#pragma once

#include "core/dos_command.h"

namespace overlaid {

/// The `command_runner` that stays in memory and lends the child the overlay cache. -1 when the child did not start.
int spawn_command(std::string_view command, core::command_mode mode, std::string_view banner);

} // namespace overlaid
