#include "screens/attributes/attribute_fields.h"

#include "screens/attributes/attribute_dialogs.h"
#include "screens/attributes/attribute_parts.h"

namespace screens {
namespace {

constexpr char attributes_prompt[] = "Hit space to change attributes";

constexpr forms::traits stepping_sideways(forms::traits traits) {
    traits.set(forms::trait::steps_sideways);
    return traits;
}

} // namespace

select_attributes_field::select_attributes_field(forms::field_group& group, forms::area place,
                                                 records::select_attributes& variable, forms::traits traits)
    : field(group, place, attributes_prompt, stepping_sideways(traits)), variable(variable) {}

forms::field_text select_attributes_field::text() const { return forms::field_text(describe_attributes(variable)); }

void select_attributes_field::handle(forms::form& /*owner*/, const forms::event& input) {
    if (input.activates())
        edit_select_attributes(variable);
    else
        forms::beep();
}

change_attributes_field::change_attributes_field(forms::field_group& group, forms::area place,
                                                 records::change_attributes& variable, forms::traits traits)
    : field(group, place, attributes_prompt, stepping_sideways(traits)), variable(variable) {}

forms::field_text change_attributes_field::text() const { return forms::field_text(describe_attributes(variable)); }

void change_attributes_field::handle(forms::form& /*owner*/, const forms::event& input) {
    if (input.activates())
        edit_change_attributes(variable);
    else
        forms::beep();
}

} // namespace screens
