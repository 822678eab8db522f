/*
 * Runs a dialog: it shows the form, waits for an event, hands it to the form or to a field, and
 * repeats until an ending is agreed to. Handlers do not stop the loop themselves; they leave a
 * result in `ending`, which the current field and then the form may refuse. The cursor's moves
 * during a run go through `leave_field` and `enter_field`, so fields can check what was typed
 * before they lose it.
 */
#include "forms/form.h"

#include "forms/display.h"
#include "forms/glyphs.h"
#include "runtime/ascii.h"

#include <algorithm>
#include <utility>

namespace forms {
namespace {

/// A blank and a piece of the border on either side of the title.
constexpr int title_margins = 4;

void paint_label(const pen& ink, const label& text) {
    const area place = text.place;
    // Just `width` characters are taken, without a look for a closing zero, so the text must be at
    // least that long. A label without text is a line, vertical when it is one cell wide.
    if (text.text != nullptr)
        ink.write(place.column, {text.text, place.width});
    else
        ink.fill(place.column, place.width, place.width == 1 ? glyph::vertical : glyph::horizontal);
}

} // namespace

void form::fit() {
    // Starts from the present size, so fitting can widen a form but not shrink it. The title
    // "Choose One" asks for 14 columns.
    int columns = std::max(width(), int(std::string_view(title).size()) + title_margins);
    int rows = height();
    const auto hold = [&](area place) {
        columns = std::max(columns, place.right());
        rows = std::max(rows, place.bottom());
    };
    for (const label& each : fixed_labels)
        hold(each.place);
    for (const field* each = first_field(); each != nullptr; each = each->next_field())
        hold(each->place);
    resize(columns, rows);
}

void form::open() {
    // A width of zero marks a form that nobody has sized yet.
    if (width() == 0)
        fit();
    if (is_shown())
        repaint();
    else
        show();
}

void form::paint(pen ink) {
    // Labels come first, so a field that overlaps one is drawn over it. Each call paints a single
    // row, and a field taller than one row is called for each of them.
    for (const label& each : fixed_labels)
        if (each.place.has_row(ink.row()))
            paint_label(ink, each);
    for (field* each = first_field(); each != nullptr; each = each->next_field())
        if (each->place.has_row(ink.row()) && ink.reaches(each->place))
            each->paint(ink.within(each->place), colors, each == current_field);
}

bool form::is_divided_at(int row) const {
    // A line counts as a divider when it starts at column 0 and spans the whole width.
    return std::ranges::any_of(fixed_labels, [&](const label& each) {
        return each.text == nullptr && each.place.row == row && each.place.column == 0 && each.place.width >= width();
    });
}

result form::run() {
    // While this is off, `move_cursor` just sets the current field, which lets a program choose
    // the starting field before the run.
    const runtime::scoped_value running(is_running, true);
    lost_typing = false;
    // A starting field is kept if it can take the cursor; otherwise the search goes on from it and
    // round to the first.
    if (current_field == nullptr || !current_field->takes_cursor())
        current_field = neighbor_around(direction::forward);
    enter_field(std::nullopt);
    do {
        // Cleared in each round, so that a refused ending does not come up again after the next
        // key.
        ending = result::none;
        refresh();
        const event input = read_event();
        // Cleared after the wait, so a complaint stays on view until the next key or click.
        complaint = nullptr;
        // Clicks are counted from the inside of the form from here on, which puts the border at
        // row and column -1.
        dispatch(input.is_click() ? input.within(inside()) : input);
    } while (!agrees_to_end());
    return ending;
}

// The field is asked before the form. If the form refuses, the field has already been left and
// must be entered again; if the field refuses, the cursor has not gone.
bool form::agrees_to_end() {
    if (ending == result::none || !leave_field(ending))
        return false;
    // A message or a question that follows appears over the form as the user left it.
    refresh();
    if (may_end(ending))
        return true;
    enter_field(std::nullopt);
    return false;
}

void form::refresh() {
    if (current_field == nullptr)
        return open();
    prompt = complaint != nullptr ? complaint : current_field->prompt;
    open();
    if (const auto cell = current_field->cursor()) {
        // Taken after `open`, which may have just given the form its size.
        const area origin = inside();
        const area place = current_field->place;
        show_cursor(origin.row + place.row + cell->row, origin.column + place.column + cell->column);
    } else {
        hide_cursor();
    }
}

// The form's own `intercept` comes first, then the current field's, then the form's keys; what
// remains goes to the field's `handle`. Clicks branch off early, because they may be meant for
// another field.
void form::dispatch(const event& input) {
    if (intercept(input))
        return;
    if (input.is_click())
        return click(input);
    if (current_field != nullptr && current_field->intercept(*this, input))
        return;
    if (!obey_form_key(input) && current_field != nullptr)
        give_to_field(input);
}

void form::click(const event& input) {
    if (!input.is_in({0, 0, width(), height()})) {
        // In a form 14 wide, columns 0 to 13 are inside, and -1 and 14 are the border. A click on
        // the border does nothing, while one beyond it cancels a pop-up.
        const bool is_on_border =
            input.row >= -1 && input.row <= height() && input.column >= -1 && input.column <= width();
        if (is_pop_up && !is_on_border)
            end(result::cancel);
        return;
    }
    field* target = first_field();
    while (target != nullptr && !(input.is_in(target->place) && target->takes_cursor()))
        target = target->next_field();
    // The target's outcome is the reason for leaving, so a click on a cancel button is not held up
    // by unfinished typing in the current field.
    if (target == nullptr || (target != current_field && !move_cursor(target, target->outcome)))
        return;
    // Holds the clicked row and the field's left edge, not the clicked column: two clicks in
    // columns 5 and 9 of one field's row count as repeated.
    const area clicked(input.row, target->place.column);
    const bool is_repeated = std::exchange(last_click, clicked) == clicked;
    const event own = input.within(target->place);
    if (target->intercept(*this, own))
        return;
    if (is_repeated || is_pop_up || target->traits.has(trait::acts_on_first_click))
        give_to_field(own);
}

bool form::obey_form_key(const event& input) {
    switch (input.code) {
    case key::escape: end(result::cancel); return true;
    case key::f3:
    case key::ctrl_enter: end(result::ok); return true;
    case key::page_up: end(result::previous); return true;
    case key::page_down: end(result::next); return true;
    case key::enter: press_enter(); return true;
    case key::up:
    case key::shift_tab: step(direction::backward); return true;
    case key::down:
    case key::tab: step(direction::forward); return true;
    case key::f1: request_help(); return true;
    // Keys without an Alt letter give zero, for which `go_to_letter` is false, and so they pass on
    // to the field.
    default: return go_to_letter(input.alt_key_letter());
    }
}

void form::press_enter() {
    // The field's own outcome goes first; without one, Enter ends the form on the last field that
    // takes the cursor and steps on from the others.
    if (current_field != nullptr && current_field->outcome != result::none)
        end(current_field->outcome);
    else if (neighbor(current_field, direction::forward) == nullptr)
        end(result::chosen);
    else
        step(direction::forward);
}

void form::give_to_field(const event& input) {
    // Held by reference, because `handle` may move the cursor, and `handled` must get the field
    // that took the input.
    field& target = *current_field;
    if ((input.code == key::left || input.code == key::right) && target.traits.has(trait::steps_sideways))
        return step_sideways(input.code == key::left ? direction::backward : direction::forward);
    target.handle(*this, input);
    handled(target);
}

void form::request_help() const {
    // Paragraphs count from 1 and include fields that cannot take the cursor, so inserting a field
    // shifts the help of those after it.
    int paragraph = 1;
    for (const field* each = first_field(); each != current_field; each = each->next_field())
        ++paragraph;
    help_function(help_chapter, paragraph);
}

field* form::neighbor_around(direction way) const {
    field* const following = neighbor(current_field, way);
    return following != nullptr ? following : neighbor(nullptr, way);
}

void form::step(direction way) {
    // The target is looked for afterwards, because leaving a field may protect or release its neighbour.
    if (!leave_field(result::none))
        return;
    current_field = neighbor_around(way);
    enter_field(way);
}

void form::step_sideways(direction way) {
    const area from = current_field->place;
    field* nearest = nullptr;
    int shortest = max_columns;
    for (field* each = first_field(); each != nullptr; each = each->next_field()) {
        // The sign makes fields ahead positive: going backward from column 20, a field at 12 is 8
        // away and one at 30 is -10, which is passed over. Without any, `nearest` stays null and
        // the cursor stays.
        const int distance = (each->place.column - from.column) * int(way);
        if (each->place.row == from.row && distance > 0 && distance < shortest && each->takes_cursor()) {
            nearest = each;
            shortest = distance;
        }
    }
    move_cursor(nearest, result::none);
}

bool form::go_to_letter(char letter) {
    if (letter == '\0' || current_field == nullptr)
        return false;
    // Starts behind the current field and reaches it last, so pressing a letter again goes round
    // the fields that share it. The loop ends only because the current field belongs to this form.
    field* each = current_field;
    do {
        each = each->next_field() != nullptr ? each->next_field() : first_field();
        if (each->takes_cursor() && each->initial() == runtime::to_upper(letter)) {
            // True says that the letter leads somewhere, even when the current field refuses to
            // let the cursor go.
            move_cursor(each, each->outcome == result::cancel ? result::cancel : result::none);
            return true;
        }
    } while (each != current_field);
    return false;
}

bool form::jump(const event& input) {
    if (input.code != key::home && input.code != key::end)
        return input.is_printable() && go_to_letter(input.character());
    // Home looks forward from null for the first field, and End backward for the last. Both return
    // false, so a button does not end the form on them.
    const direction way = input.code == key::home ? direction::forward : direction::backward;
    move_cursor(neighbor(nullptr, way), result::none);
    return false;
}

void form::complain(const char* text) {
    // While a cancel is under way, a field's objections are neither heard nor shown.
    if (is_cancelling)
        return;
    beep();
    complaint = text;
}

bool form::move_cursor(field* target, result reason) {
    if (target == nullptr || (is_running && !leave_field(reason)))
        return false;
    // Leaving the old field may have protected the target. The cursor then returns to the old
    // field, which is entered again, and the result is false.
    if (is_running && !target->takes_cursor())
        target = current_field;
    const bool has_moved = std::exchange(current_field, target) != target;
    if (is_running)
        enter_field(std::nullopt);
    return has_moved;
}

void form::enter_field(std::optional<direction> way) {
    if (current_field != nullptr)
        current_field->enter(*this, way);
}

bool form::leave_field(result reason) {
    if (current_field == nullptr)
        return true;
    // The field checks itself first; `may_leave` is asked only when it agrees.
    if (reason != result::cancel)
        return current_field->leave(*this) && may_leave(*current_field, reason);
    // A cancel keeps what is typed when it would pass, and forgets the rest without a word, as a change that is lost.
    const runtime::scoped_value quiet(is_cancelling, true);
    if (!current_field->leave(*this)) {
        current_field->enter(*this, std::nullopt);
        // Remembered until the next run starts.
        lost_typing = true;
    }
    return may_leave(*current_field, reason);
}

} // namespace forms
