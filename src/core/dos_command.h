#pragma once

#include "pc/process.h"
#include "runtime/path.h"

#include <array>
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

/// A child program and its arguments, laid out as DOS wants them.
struct child_program {
    runtime::path program;
    std::uint8_t tail_length;
    std::array<char, 127> tail_text; ///< ends in a carriage return
    std::array<pc::file_control_block, 2> named_files;

    std::string_view tail() const { return {tail_text.data(), tail_length}; }
};

/// The value of COMSPEC. When that is of no use an error message says so, and the answer is false.
[[nodiscard]] bool find_interpreter(runtime::path& interpreter);

/// False, after an error message, when the command cannot be run.
[[nodiscard]] bool prepare_child(std::string_view command, command_mode mode, child_program& child);

} // namespace core
