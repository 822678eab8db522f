#pragma once

#include "resident/text/drawing.h"
#include "runtime/flags.h"

#include <cstdint>

namespace resident {

enum class box_option : std::uint8_t {
    error = 0x01,   ///< in the error colours
    no_wait = 0x10, ///< without the line that asks for Esc
    silent = 0x20,  ///< without the opening and closing sounds
    placed = 0x80,  ///< at `corner`, not centred
};

struct box_style {
    runtime::flags<box_option> options;
    std::uint8_t width; ///< inside the frame; the box grows for a longer line and shrinks to fit the screen
    pc::cell_position corner{};
};

/// While this is set, a box that would wait for Esc waits for any key instead, and leaves that key to the program:
/// the user typed it for the program, and did not ask for the box.
inline constinit bool boxes_unasked_for = false;

/// Shows one or two lines. The box stays until the caller restores the screen.
/// With the warning messages switched off nothing is shown and nothing waits.
void message_box(box_style style, const char* first_line, const char* second_line = nullptr);

/// Whether the settings allow message and help boxes.
bool boxes_enabled();

/// Asks for Esc in the last row but one of a box, and waits for that key. Keys typed before the box came up are the
/// caller's to drop, before it draws the box.
void ask_for_escape(const box& area);

/// A message box over a saved screen, which is put back afterwards.
void report(box_style style, const char* message, const char* name);

void report_file_error(const char* message, const char* name);

/// Tells of the drive that the last critical error stopped, as that error tells of it. The box stays until the caller
/// restores the screen.
void tell_unreadable_drive();

} // namespace resident
