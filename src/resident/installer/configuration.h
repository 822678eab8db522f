#pragma once

#include <optional>
#include <string_view>

namespace resident {

std::string_view without_outer_blanks(std::string_view text);

/// The configuration file that a command tail of the form /i, /i:NAME or /i NAME asks for. Any other is for LVMAIN.
std::optional<std::string_view> config_file_in(std::string_view tail);

/// Sets `program_dir` from the full name of the program's file.
void find_program_dir(std::string_view program);

/// Looks for the file as it is named, then in the program's directory, and says what came of it.
bool load_config_file(std::string_view name);

/// Writes a line on the screen.
void say(const char* text, const char* more = "");

} // namespace resident
