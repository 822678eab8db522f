#include "resident/text/message_box.h"

#include "records/settings.h"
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
constexpr std::uint8_t bright = 0x08;

/// An empty row and the one that asks for Esc.
constexpr int prompt_rows = 2;

/// What a box is to show.
struct message {
    box_style style;
    std::array<const char*, 2> lines;

    int line_count() const { return lines[1] ? 2 : 1; }
    int margin() const { return style.options.has(box_option::no_margin) ? 0 : 1; }
    bool waits() const { return !style.options.has(box_option::no_wait); }
};

box area_for(const message& shown) {
    int width = shown.style.width;
    for (int i = 0; i < shown.line_count(); ++i)
        width = std::max(width, int(std::strlen(shown.lines[i])) + 2 * shown.margin());

    const int columns = int(current_screen_columns());
    pc::cell_position corner = shown.style.corner;
    if (!shown.style.options.has(box_option::placed))
        corner = {std::uint8_t(std::max((columns - width) / 2, 1)), centered_row};
    const int height = shown.line_count() + 2 * shown.margin() + (shown.waits() ? prompt_rows : 0);
    return {corner, std::uint8_t(std::min(width, columns - corner.column - 1)), std::uint8_t(height)};
}

void show(const message& shown) {
    const bool is_error = shown.style.options.has(box_option::error);
    const std::uint8_t attribute = is_error ? Data.color_scheme.errors.text : Data.color_scheme.messages.text;
    const box area = area_for(shown);
    fill_box(area, attribute);
    pc::cell_position place{std::uint8_t(area.corner.column + shown.margin()),
                            std::uint8_t(area.corner.row + shown.margin())};
    for (int i = 0; i < shown.line_count(); ++i, ++place.row)
        write_string(place, shown.lines[i], attribute);

    // The frame comes last, to cut a line that is too long; the cursor stays behind the text.
    const pc::cell_position cursor = pc::cursor_position(pc::active_page());
    draw_frame(area, attribute | bright);
    move_cursor_to(cursor);
    ++place.row;
    if (shown.waits())
        ask_for_escape(place, attribute);
}

} // namespace

void message_box(box_style style, const char* first_line, const char* second_line) {
    const bool sounds = !style.options.has(box_option::silent);
    if (sounds)
        play_sound(sound::opening);
    if (boxes_enabled())
        show({style, {first_line, second_line}});
    if (sounds)
        play_sound(sound::closing);
}

bool boxes_enabled() { return Data.general_options.has(records::option::warnings); }

void ask_for_escape(pc::cell_position place, std::uint8_t attribute) {
    write_string(place, "Press ESC key to continue...", attribute);
    for (;;) {
        pc::flush_keyboard();
        if (next_key().is_escape())
            return;
        play_sound(sound::click);
    }
}

void report(box_style style, const char* message, const char* name) {
    const saved_screen covered;
    message_box(style, message, name);
}

void report_file_error(const char* message, const char* name) { report({box_option::error, 40}, message, name); }

} // namespace resident
