/*
 * Shows part of a list and turns keys and clicks into a selection. The stored selection and top
 * line may lag behind a list that has grown or shrunk, so the code reads them through `selected()`
 * and `view()`, which fit them to the present count. The scrolling class deals with frame, keys
 * and clicks and leaves the text of a row to `paint_row`; the list class adds choosing, letters
 * and menu behaviour.
 */
#include "forms/list_field.h"

#include "forms/form.h"
#include "forms/glyphs.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace forms {
namespace {

constexpr area with_frame(area rows, list_frame frame) {
    // The frame lies outside the given rows: 20 by 4 cells at row 3, column 5 become a field of 22
    // by 6 at row 2, column 4. `rows()` undoes this, counting from the field's own corner.
    if (frame == list_frame::box)
        return {rows.row - 1, rows.column - 1, rows.width + 2, rows.height + 2};
    return rows.sized(rows.width + (frame == list_frame::scroll_bar ? 1 : 0), rows.height);
}

} // namespace

scrolling_field::scrolling_field(field_group& group, area rows, list_frame frame, const char* prompt)
    : field(group, with_frame(rows, frame), prompt), frame(frame) {}

area scrolling_field::rows() const {
    if (frame == list_frame::box)
        return {1, 1, place.width - 2, place.height - 2};
    return {0, 0, place.width - (frame == list_frame::scroll_bar ? 1 : 0), place.height};
}

// The outer `max` settles the empty list: `min` gives -1 there, and the result is 0. `std::clamp`
// would not do, as its upper bound may not lie below the lower.
int scrolling_field::selected() const { return std::max(std::min(selection, count() - 1), 0); }

void scrolling_field::select(int index) {
    selection = std::max(std::min(index, count() - 1), 0);
    top = view().top;
}

/// The owner may have added or removed rows at any time, so the view is worked out whenever it is needed.
scroller scrolling_field::view() const {
    scroller shown{top, count(), rows().height};
    shown.reveal(selected());
    return shown;
}

bool scrolling_field::step(direction way) {
    const int target = selected() + int(way);
    if (target < 0 || target >= count())
        return false;
    select(target);
    return true;
}

// Moves the top and the selection by the same distance, so away from the ends the selected row
// keeps its line: top 10 and selection 12 moved by 5 become 15 and 17.
void scrolling_field::scroll_by(int distance) {
    scroller shown = view();
    shown.scroll_by(distance);
    top = shown.top;
    select(selected() + distance);
}

void scrolling_field::paint(pen ink, const palette& colors, bool is_current) {
    const area lines = rows();
    const scroller shown = view();
    const int line = ink.row() - lines.row;
    ink.set_color(colors.border);
    if (frame == list_frame::box)
        paint_box(ink, lines.width, lines.height);
    if (!lines.has_row(ink.row()))
        return;
    // In a box the bar takes the place of the right border, so it has to be drawn after the box.
    // It comes before the test for a missing row because it also runs beside empty lines.
    if (frame != list_frame::none)
        ink.put(lines.right(), shown.bar_cell(line, lines.height));
    const int index = shown.top + line;
    if (index >= shown.count)
        return;
    // Colours alone cannot tell a marked row on a monochrome screen.
    if (frame == list_frame::box && is_marked(index))
        ink.put(0, glyph::check_mark);
    paint_row(ink.within({ink.row(), lines.column, lines.width}), colors, index, is_current && index == selected());
}

bool scrolling_field::intercept(form& /*owner*/, const event& input) {
    switch (input.code) {
    case key::up: return step(direction::backward);
    case key::down: return step(direction::forward);
    case key::page_up: scroll_by(-rows().height); return true;
    case key::page_down: scroll_by(rows().height); return true;
    case key::f1:
        if (help_chapter != 0)
            help_function(help_chapter, 0);
        return help_chapter != 0;
    // A click on a row selects it but is not taken, which leaves it for `handle` to act on. A
    // click on the bar, the border or an empty line stops here.
    default: return input.is_click() && !point_at(input);
    }
}

/// True when the click fell on a row.
bool scrolling_field::point_at(const event& click) {
    const area lines = rows();
    const scroller shown = view();
    const int line = click.row - lines.row;
    if (click.is_in({lines.row, lines.right(), 1, lines.height})) {
        scroll_by(shown.rows_for_click(line, lines.height));
        repeat_click();
    }
    if (!click.is_in(lines) || shown.top + line >= shown.count)
        return false;
    select(shown.top + line);
    return true;
}

list_field::list_field(field_group& group, area rows, list_frame frame, const char* prompt)
    : scrolling_field(group, rows, frame, prompt) {
    traits = {trait::steps_sideways, trait::acts_on_first_click};
    outcome = result::chosen;
}

void list_field::enter(form& /*owner*/, std::optional<direction> way) {
    // Without a direction the selection stays as it is, so a row selected beforehand is kept.
    if (is_menu && way)
        select(way == direction::forward ? 0 : count() - 1);
}

void list_field::handle(form& owner, const event& input) {
    if (input.activates())
        owner.end(result::chosen);
    else if (input.code == key::home || input.code == key::end)
        select(input.code == key::home ? 0 : count() - 1);
    else if (input.is_printable() && !select_by_letter(input.character()) && is_menu)
        owner.go_to_letter(input.character());
}

bool list_field::select_by_letter(char letter) {
    // The search starts below the selected row and ends on that row itself, so repeating a letter
    // goes round its matches. With 5 rows and row 3 selected it tries 4, 0, 1, 2, 3. An empty list
    // never reaches the division by `count()`.
    for (int distance = 1; distance <= count(); ++distance) {
        const int index = (selected() + distance) % count();
        if (initial_of(row_text(index)) == runtime::to_upper(letter)) {
            select(index);
            return true;
        }
    }
    return false;
}

void list_field::paint_row(pen ink, const palette& colors, int index, bool is_current) {
    const attribute marked = is_current ? colors.marked_active : colors.marked_inactive;
    ink.set_color(is_marked(index) ? marked : color_in(colors, is_current));
    write_aligned(ink, rows().width, row_text(index));
}

std::optional<int> choose_row(form& owner, list_field& list, int start) {
    owner.is_pop_up = list.is_menu = true;
    list.select(start);
    // Another field of the form, such as a button, may also end it with `chosen`; that does not
    // count as choosing a row.
    if (owner.run() != result::chosen || !owner.is_on(list))
        return std::nullopt;
    return list.selected();
}

} // namespace forms
