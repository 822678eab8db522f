/*
 * Draws text boxes of one or two lines and holds them until the user answers. message_box plays
 * its sounds around show, which places the box, fills it, writes the lines, frames it and then
 * waits. report wraps that in a saved screen, and report_file_error builds on report. The drawing
 * steps share the pen, whose attribute and row carry over from one step to the next.
 */
#include "resident/text/message_box.h"

#include "pc/disk_errors.h"
#include "records/settings.h"
#include "resident/kernel/handlers.h"
#include "resident/kernel/key_wait.h"
#include "resident/screen/saved_screen.h"
#include "resident/screen/screen_state.h"
#include "resident/text/drawing.h"
#include "resident/text/sounds.h"

#include <algorithm>
#include <cstring>

namespace resident {
namespace {

constexpr std::uint8_t centered_row = 5;
constexpr int margin = 1;

/// An empty row and the one that asks for Esc.
constexpr int prompt_rows = 2;

/// A line too long for the box loses its beginning.
void write_line(const box& area, const char* text) {
    // The row is counted from the pen's, so the row that the pen has after fill_box decides where
    // the first line goes.
    pen.place = {std::uint8_t(area.corner.column + margin), std::uint8_t(pen.place.row + 1)};
    write_string(end_that_fits(text, area.width - 2 * margin));
}

/// The inside of a box that is to be `width` wide, as far as the screen allows.
box place_box(box_style style, int width) {
    const int columns = int(current_screen_columns());
    box area{style.corner};
    if (!style.options.has(box_option::placed))
        area.corner = {std::uint8_t(std::max((columns - width) / 2, 1)), centered_row};
    // On 80 columns a wanted width of 90 gives column 1 and a width of 78, which leaves a column
    // for the frame on both sides.
    area.width = std::min(width, columns - area.corner.column - 1);
    return area;
}

void show(box_style style, const char* first_line, const char* second_line) {
    const bool waits = !style.options.has(box_option::no_wait);
    const bool asks_for_escape = waits && !boxes_unasked_for;
    const int longest = std::max(std::strlen(first_line), second_line ? std::strlen(second_line) : 0);
    box area = place_box(style, std::max<int>(style.width, longest + 2 * margin));
    area.height = (second_line ? 2 : 1) + 2 * margin + (asks_for_escape ? prompt_rows : 0);
    // Dropped before the box is drawn, so that an Esc typed earlier cannot answer it. Otherwise
    // the typed keys are left alone.
    if (asks_for_escape)
        pc::flush_keyboard();

    pen.attribute =
        style.options.has(box_option::error) ? Data.color_scheme.errors.text : Data.color_scheme.messages.text;
    fill_box(area);
    write_line(area, first_line);
    if (second_line)
        write_line(area, second_line);
    draw_bright_frame(area);
    if (asks_for_escape)
        ask_for_escape(area);
    else if (waits)
        wait_until_key();
}

} // namespace

void message_box(box_style style, const char* first_line, const char* second_line) {
    const bool sounds = !style.options.has(box_option::silent);
    // The sounds do not depend on the warnings setting: with the boxes off they still play, one
    // right after the other.
    if (sounds)
        play_sound(sound::opening);
    if (boxes_enabled())
        show(style, first_line, second_line);
    if (sounds)
        play_sound(sound::closing);
}

bool boxes_enabled() { return Data.general_options.has(records::option::warnings); }

void ask_for_escape(const box& area) {
    pen.place = {std::uint8_t(area.corner.column + margin), std::uint8_t(area.corner.row + area.height - 1 - margin)};
    write_string("Press ESC key to continue...");
    while (!next_key().is_escape())
        play_sound(sound::click);
}

void report(box_style style, const char* message, const char* name) {
    const saved_screen covered;
    message_box(style, message, name);
}

void report_file_error(const char* message, const char* name) {
    // Set even when the warnings are off and no box appears.
    Data.view_failed = true;
    report({box_option::error, 40}, message, name);
}

[[gnu::noinline]] void tell_unreadable_drive() {
    runtime::fixed_text<48> text("Drive ");
    // Drives count from 0 for A, so 2 gives "Drive C ".
    text.append(char('A' + last_critical_error.drive));
    text.append(' ');
    text.append(pc::drive_trouble(last_critical_error.code));
    message_box({box_option::error, 37}, text.c_str());
}

} // namespace resident
