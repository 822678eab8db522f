/*
 * Lets the user step the parts of a colour attribute and see the result on a sample text. `handle`
 * changes the bound variable directly, and the next `paint` picks the new value up.
 */
#include "forms/color_field.h"

#include "runtime/ascii.h"

namespace forms {
namespace {

/// Counts the bits of one part up by one, and round to zero.
constexpr attribute stepped(attribute color, attribute part) {
    // For a part of 0x70 the lowest bit is 0x10: 0x20 steps to 0x30, and 0x70 to 0x80, which the
    // mask cuts to 0. Bits outside the part are kept.
    const attribute lowest_bit = part & -part;
    return (color & ~part) | ((color + lowest_bit) & part);
}

} // namespace

color_field::color_field(field_group& group, area place, attribute& variable, const char* sample, const char* prompt)
    : field(group, place, prompt, trait::steps_sideways), variable(variable), sample(sample) {}

void color_field::paint(pen ink, const palette& colors, bool is_current) {
    // Copied at each paint, because the field's own colour does not follow the variable. It also
    // outranks the colour of the current field, so the sample looks the same under the cursor.
    set_color(variable);
    field::paint(ink, colors, is_current);
}

void color_field::handle(form& /*owner*/, const event& input) {
    const char letter = runtime::to_upper(input.character());
    if (letter == 'F' || input.code == key::left_click)
        variable = stepped(variable, foreground_bits);
    else if (letter == 'B' || input.code == key::right_click)
        variable = stepped(variable, background_bits);
    else if (input.code == key::space)
        variable ^= blinking;
    else
        beep();
}

} // namespace forms
