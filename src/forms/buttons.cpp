/*
 * Gives forms their buttons, small menu answers and changeable texts, all sized to their words.
 * Clicks and letters end the form from `handle`, while Enter goes through `outcome`, which the
 * form reads itself.
 */
#include "forms/buttons.h"

#include "forms/form.h"

namespace forms {
namespace {

// Width 0 means "as wide as the text": " CANCEL " at {5, 0} becomes 8 cells wide and one row high.
area around(area corner, std::string_view text) { return corner.width != 0 ? corner : corner.sized(int(text.size())); }

} // namespace

button::button(field_group& group, area corner, const char* name, result outcome)
    : field(group, around(corner, name), "", {trait::steps_sideways, trait::acts_on_first_click}), name(name) {
    this->outcome = outcome;
}

std::optional<pc::cell_position> button::cursor() const {
    std::uint8_t column = 0;
    // " CANCEL " puts the cursor on the C, in column 1. A name of blanks stops the loop at its
    // closing zero.
    while (name[column] == ' ')
        ++column;
    return pc::cell_position{column, 0};
}

void button::handle(form& owner, const event& input) {
    // `jump` is true for a letter that leads to a field, and by then the cursor has been sent
    // there, so the caller can ask which field is current.
    if (input.is_click())
        owner.end(outcome);
    else if (owner.jump(input))
        owner.end(result::chosen);
}

menu_item::menu_item(field_group& group, area corner, const char* name, const char* prompt)
    : button(group, corner, name, result::chosen) {
    this->prompt = prompt;
}

// Unlike a button's, a letter here moves the cursor without ending the form.
void menu_item::handle(form& owner, const event& input) {
    if (input.activates())
        owner.end(result::chosen);
    else
        owner.jump(input);
}

caption::caption(field_group& group, area place, const char* words, forms::traits traits)
    : field(group, around(place, words), "", traits), words(words) {}

void caption::paint(pen ink, const palette& colors, bool /*is_current*/) {
    // An own colour still wins, because `color_in` looks at it first.
    field::paint(ink, palette::plain(colors.text, colors.border), false);
}

} // namespace forms
