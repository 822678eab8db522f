#pragma once

#include "core/dos_command.h"

namespace core {

/// The `command_runner` that leaves memory for the child's sake, and reports its own failures. Exit codes above 127
/// come back negative; a child that DOS refuses gives DOS's error code, and any other failure -1.
int run_command(std::string_view command, command_mode mode, std::string_view banner);

} // namespace core
