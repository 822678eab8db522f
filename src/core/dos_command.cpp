#include "core/dos_command.h"

#include "core/messages.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace core {
namespace {

/// The first two words go into file control blocks too, as the command interpreter would put them.
void set_tail(child_program& child, std::string_view tail) {
    child.tail_length = tail.size();
    *std::ranges::copy(tail, child.tail_text.begin()).out = '\r';
    std::string_view words = child.tail();
    for (pc::file_control_block& block : child.named_files) {
        while (words.starts_with(' '))
            words.remove_prefix(1);
        pc::parse_file_name(runtime::take_until(words, ' ').data(), block);
    }
}

} // namespace

bool find_interpreter(runtime::path& interpreter) {
    // One more character than a path holds tells a value that was cut from one that just fits.
    runtime::fixed_text<sizeof interpreter + 1> value;
    if (pc::environment_variable("COMSPEC", value.buffer()) && !value.empty() && interpreter.assign(value))
        return true;
    error_message("Cannot find the command interpreter: COMSPEC does not name it.\n");
    return false;
}

bool prepare_child(std::string_view command, command_mode mode, child_program& child) {
    const bool is_interpreted = mode == command_mode::interpreted;
    if (is_interpreted && !find_interpreter(child.program))
        return false;
    pc::command_tail tail;
    if (!(is_interpreted ? tail.append_format("/c %s", command) : child.program.assign(command))) {
        error_message("The command is too long.\n");
        return false;
    }
    set_tail(child, tail);
    return true;
}

} // namespace core
