/*
 * Edits a table in place by passing its rows through one buffer, `edited`, to which the column
 * fields are bound. The store holds the rows as raw bytes; whoever needs another row first writes
 * the buffer back under the selected index, and painting loads the selected row again afterwards.
 * `intercept` takes the keys that move between cells and rows, insert or delete, while `handle`
 * passes input to the current cell. `enter` sets that cell and must have run before `handle` or
 * `cursor`.
 */
#include "forms/list_editor.h"

#include "forms/buttons.h"
#include "forms/form.h"

#include <utility>

// The selected row is the edited one. Its place in the store is out of date until another row takes its turn.

namespace forms {
namespace {

constexpr label insert_question[] = {{1, 2, "Insert the new row:"}, {4, 13, "or"}};

/// Backward is before the current row.
std::optional<direction> ask_insert_position(const palette& colors) {
    form question(colors, insert_question);
    question.title = "Choose One";
    question.is_pop_up = true;
    menu_item before(question, {3, 1}, " Before the current row ", "Choose one");
    menu_item after(question, {5, 1}, " After the current row  ", "Choose one");
    question.resize(after.place.right() + 1, after.place.bottom() + 1);
    if (question.run() != result::chosen)
        return std::nullopt;
    return question.is_on(before) ? direction::backward : direction::forward;
}

} // namespace

// `edited` points into the derived object, whose `row` gets its initial value only after this
// constructor has finished. The bytes stored here carry no meaning: row 0 is selected, so its
// values are those in the buffer.
basic_list_editor::basic_list_editor(field_group& group, area rows, const char* prompt, void* edited,
                                     std::size_t row_size)
    : scrolling_field(group, rows, list_frame::scroll_bar, prompt), store(row_size), edited(edited),
      own_prompt(prompt) {
    // This only makes the first row exist; a failure leaves the editor false.
    (void)store.insert(0, edited);
}

bool basic_list_editor::append_row(const void* row) {
    if (!*this || std::exchange(is_filled, true))
        return store.insert(store.size(), row);
    store.write(0, row);
    // Row 0 is the edited row, so the buffer must follow it. Otherwise the next write-back would
    // put the old contents over the appended row.
    store.read(0, edited);
    return true;
}

void basic_list_editor::read_row(int index, void* row) {
    store.write(selected(), edited);
    store.read(index, row);
}

int basic_list_editor::row_count() const { return count() == 1 && first_field()->text().empty() ? 0 : count(); }

void basic_list_editor::select(int index) {
    // The buffer must be saved while `selected()` still gives the old row. The reading below asks
    // `selected()` again because the base class may have limited `index`.
    store.write(selected(), edited);
    scrolling_field::select(index);
    store.read(selected(), edited);
}

void basic_list_editor::paint_row(pen ink, const palette& colors, int index, bool is_current) {
    read_row(index, edited);
    for (field* each = first_field(); each != nullptr; each = each->next_field())
        each->paint(ink.within(each->place), colors, is_current && each == cell);
    store.read(selected(), edited);
}

std::optional<pc::cell_position> basic_list_editor::cursor() const {
    const std::optional<pc::cell_position> inner = cell->cursor();
    if (!inner)
        return std::nullopt;
    return pc::cell_position{std::uint8_t(cell->place.column + inner->column), std::uint8_t(selected_line())};
}

void basic_list_editor::enter(form& owner, std::optional<direction> /*way*/) { enter_cell(owner, first_field()); }

void basic_list_editor::enter_cell(form& owner, field* target) {
    cell = target;
    prompt = *cell->prompt != '\0' ? cell->prompt : own_prompt;
    cell->enter(owner, std::nullopt);
}

bool basic_list_editor::intercept(form& owner, const event& input) {
    switch (input.code) {
    case key::tab:
    case key::enter: return step_cell(owner, direction::forward);
    case key::shift_tab: return step_cell(owner, direction::backward);
    case key::gray_plus: insert_row(owner); break;
    case key::gray_minus: delete_row(); break;
    default:
        const bool is_taken = scrolling_field::intercept(owner, input);
        field* target = cell;
        // The last cell that begins at or left of the click wins, so the fields must be made from
        // left to right. With cells at columns 0, 10 and 20, a click at column 14 enters the
        // second.
        for (field* each = first_field(); each != nullptr; each = each->next_field())
            if (input.is_click() && input.column >= each->place.column)
                target = each;
        if (is_taken || input.is_click())
            enter_cell(owner, target);
        return is_taken;
    }
    enter_cell(owner, first_field());
    return true;
}

void basic_list_editor::handle(form& owner, const event& input) { cell->handle(owner, input.within(cell->place)); }

bool basic_list_editor::step_cell(form& owner, direction way) {
    field* const beside = neighbor(cell, way);
    if (beside == nullptr && !step(way))
        return false;
    enter_cell(owner, beside != nullptr ? beside : neighbor(nullptr, way));
    return true;
}

void basic_list_editor::insert_row(form& owner) {
    const std::optional<direction> side = ask_insert_position(owner.pop_up_colors);
    if (!side)
        return;
    // The current row is doubled, and the twin on the chosen side is then emptied.
    if (!store.insert(selected() + 1, edited))
        return owner.complain("Not enough memory available!");
    // Stepping goes through `select`, which saves the edited row before the twin is loaded and
    // emptied. Without a step the buffer itself is emptied, and the twin below keeps the old
    // values.
    if (side == direction::forward)
        step(direction::forward);
    blank_edited_row();
}

void basic_list_editor::delete_row() {
    if (count() == 1)
        return blank_edited_row();
    store.erase(selected());
    // The base version is called on purpose: this class's `select` would first write the deleted
    // row's values over the row that has moved into its place. After the last row is erased,
    // `selected()` gives the new last one.
    scrolling_field::select(selected());
    store.read(selected(), edited);
}

} // namespace forms
