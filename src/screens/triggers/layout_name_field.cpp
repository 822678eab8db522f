#include "screens/triggers/layout_name_field.h"

#include "records/settings.h"
#include "screens/layouts/layout_lists.h"
#include "screens/layouts/layout_set_form.h"

namespace screens {

layout_name_field::layout_name_field(forms::field_group& group, forms::area place, records::layout_set_name& name)
    : field(group, place, "Hit space key to select, F2 to edit."), name(name) {}

void layout_name_field::handle(forms::form& /*owner*/, const forms::event& input) {
    if (input.code == forms::key::f2)
        return edit_layout_set();
    const char initial = input.character();
    if (!input.activates() && (initial < '!' || initial > 'z'))
        return forms::beep();
    const std::string_view search = input.activates() ? name.view() : std::string_view(&initial, 1);
    if (const records::layout_record* chosen = pick_layout_group(Data.global_options.video, search))
        name = chosen->id_name;
}

} // namespace screens
