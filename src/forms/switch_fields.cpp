/*
 * Fields for on-off values that change their variable as soon as an event arrives. An activating
 * event toggles it; on others, yes_no_field looks for Y or N, and check_field passes the event to
 * the form's jump().
 */
#include "forms/switch_fields.h"

#include "forms/form.h"
#include "forms/glyphs.h"
#include "runtime/ascii.h"

namespace forms {
namespace {

constexpr int switch_width = 3;

} // namespace

yes_no_field::yes_no_field(field_group& group, area corner, switch_ref variable)
    : field(group, corner.sized(switch_width), toggle_prompt), variable(variable) {}

field_text yes_no_field::text() const { return field_text(std::string_view(variable.get() ? "Yes" : "No")); }

void yes_no_field::handle(form& /*owner*/, const event& input) {
    const char letter = runtime::to_upper(input.character());
    if (input.activates())
        variable.toggle();
    else if (letter == 'Y' || letter == 'N')
        variable.set(letter == 'Y');
}

check_field::check_field(field_group& group, area corner, switch_ref variable, const char* prompt)
    : field(group, corner.sized(switch_width), prompt), variable(variable) {}

void check_field::paint(pen ink, const palette& colors, bool is_current) {
    ink.write(0, "( )");
    // The parentheses are already written in the pen's earlier colour, so only the middle cell
    // shows whether the field is current.
    ink.set_color(color_in(colors, is_current));
    ink.put(1, variable.get() ? glyph::check_mark : ' ');
}

void check_field::handle(form& owner, const event& input) {
    if (input.activates())
        variable.toggle();
    else
        owner.jump(input);
}

void check_exit_field::handle(form& owner, const event& input) {
    // The toggle comes first, so the variable has its new value when the form is told to end.
    check_field::handle(owner, input);
    if (input.activates())
        owner.end(result::toggled);
}

} // namespace forms
