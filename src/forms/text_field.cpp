/*
 * Edits text directly in the caller's buffer, with no copy to go back to. handle() turns events
 * into typing, erasing or cursor moves, and move_cursor_to() keeps the position within the text
 * and the position within view. The untouched flag, set by rewind(), makes the first typed
 * character replace the old text.
 */
#include "forms/text_field.h"

#include "runtime/ascii.h"

#include <algorithm>

namespace forms {

text_field::text_field(field_group& group, area place, std::span<char> buffer, const char* prompt, forms::traits traits)
    : field(group, place, prompt, traits), buffer(buffer) {}

field_text text_field::text() const {
    std::string_view visible = contents();
    visible.remove_prefix(std::min<std::size_t>(first_shown, visible.size()));
    field_text shown(visible);
    if (traits.has(trait::upper_case))
        std::ranges::transform(shown.view(), shown.buffer().begin(), runtime::to_upper);
    return shown;
}

void text_field::paint(pen ink, const palette& colors, bool is_current) {
    // In a list editor one field paints every row, and only the current one is scrolled.
    const runtime::scoped_value<std::uint8_t> scrolled(first_shown, is_current ? first_shown : 0);
    field::paint(ink, colors, is_current);
}

std::optional<pc::cell_position> text_field::cursor() const {
    // Behind a text of full length the cursor has no cell of its own and stays on the last column.
    return pc::cell_position{std::uint8_t(std::min(position - first_shown, place.width - 1)), 0};
}

void text_field::enter(form& /*owner*/, std::optional<direction> /*way*/) { rewind(); }

bool text_field::leave(form& /*owner*/) {
    rewind();
    return true;
}

void text_field::rewind() {
    position = first_shown = 0;
    untouched = true;
}

void text_field::resume_at_end() {
    move_cursor_to(int(contents().size()));
    untouched = false;
}

void text_field::handle(form& /*owner*/, const event& input) {
    if (input.is_printable() && !accepts(input.character()))
        return;
    if (input.is_printable())
        type(input.character());
    switch (input.code) {
    case key::backspace:
        // At the start there is nothing to the left, and falling through would erase the character
        // ahead.
        if (position == 0)
            break;
        move_cursor_to(position - 1);
        [[fallthrough]];
    case key::del: erase(); break;
    case key::home: move_cursor_to(0); break;
    // The buffer size is beyond any text in it; move_cursor_to() cuts it down to the length.
    case key::end: move_cursor_to(int(buffer.size())); break;
    case key::left: move_cursor_to(position - 1); break;
    case key::right: move_cursor_to(position + 1); break;
    case key::left_click: move_cursor_to(first_shown + input.column); break;
    default: break;
    }
    untouched = false;
}

void text_field::type(char character) {
    // The position is 0 as long as the field is untouched, so typing starts at the front of the
    // emptied buffer.
    if (untouched)
        runtime::store_text(buffer, 0, {});
    const std::size_t capacity = buffer.size() - 1;
    const std::size_t length = contents().size();
    const bool inserts = pc::held_shift_keys().has(pc::shift_key::insert);
    // A full text can still be overwritten in the middle, only not lengthened.
    if (length == capacity && (inserts || position == length))
        return beep();
    if (inserts)
        for (std::size_t at = length; at > position; --at)
            buffer[at] = buffer[at - 1];
    buffer[position] = traits.has(trait::upper_case) ? runtime::to_upper(character) : character;
    // The text has grown by one and its old terminator is overwritten, so a new one is needed.
    if (inserts || position == length)
        buffer[length + 1] = '\0';
    move_cursor_to(position + 1);
}

void text_field::erase() {
    std::string_view rest = contents();
    if (position >= rest.size())
        return;
    rest.remove_prefix(position + 1);
    runtime::store_text(buffer, position, rest);
    move_cursor_to(position);
}

void text_field::move_cursor_to(int wanted) {
    const int length = int(contents().size());
    position = std::clamp(wanted, 0, length);
    // The cursor has a cell behind the text, unless that is as long as it may be.
    const int last_cell = std::min(length, int(buffer.size()) - 2);
    // Scrolls just far enough: at width 5, position 7 moves first_shown from 0 to 3.
    const int revealing = std::clamp<int>(first_shown, position - place.width + 1, position);
    // Moves the view back when the text has become shorter, so that no columns stay blank while
    // text is hidden on the left.
    first_shown = std::max(std::min(revealing, last_cell - place.width + 1), 0);
}

} // namespace forms
