/*
 * Reads a file name from the keyboard in a box over the screen, then leaves it in the settings for
 * the viewer. One line holds both the prompt and the name, so what the user typed begins at
 * prompt_length.
 */
#include "resident/menu/key_in.h"

#include "records/settings.h"
#include "resident/actions.h"
#include "resident/kernel/key_wait.h"
#include "resident/menu/dialog.h"
#include "resident/screen/saved_screen.h"
#include "resident/text/sounds.h"

namespace resident {
namespace {

constexpr char prompt[] = "File: ";
constexpr unsigned prompt_length = sizeof prompt - 1;
constexpr unsigned longest_name = 63;

using prompt_line = runtime::fixed_text<prompt_length + longest_name + 1>;

/// False when the key is refused.
bool edit(prompt_line& line, char typed) {
    const std::size_t length = line.size();
    // The prompt cannot be erased: Backspace on an empty name falls through to the test below,
    // which refuses it as it does blanks and control characters.
    if (typed == '\b' && length > prompt_length) {
        line.truncate(length - 1);
        return true;
    }
    return typed > ' ' && typed <= '~' && line.append(typed);
}

/// False for Esc. Out of line, so that the line is off the stack when the viewer runs.
[[gnu::noinline]] bool read_view_file() {
    for (prompt_line line(prompt);;) {
        draw_line_box({{.column = 5, .row = 2}, line.capacity, 1}, prompt, line.c_str() + prompt_length);
        const pc::key key = next_key();
        if (key.is_escape())
            return false;
        if (key.is_enter())
            return Data.view_file.assign(line.c_str() + prompt_length);
        if (!edit(line, key.character))
            play_sound(sound::click);
    }
}

} // namespace

void key_in_file_name() {
    const saved_screen underneath;
    if (read_view_file()) {
        // A layout set earlier, as the file list sets "SHELL", must not apply to this name.
        Data.view_layout.clear();
        view_named_file();
    }
}

} // namespace resident
