#pragma once

#include <cstdint>
#include <string_view>

namespace core {

enum class command_mode : std::uint8_t {
    interpreted, ///< by the command interpreter that COMSPEC names
    program,     ///< the command is a program's path
};

/// Hands the screen to a child program, shows the banner, runs the child and takes the screen back. Answers the child's
/// exit code, and something other than 0 when it did not run. Each program chooses its runner and gives it to the
/// screens.
using command_runner = int (*)(std::string_view command, command_mode mode, std::string_view banner);

} // namespace core
