#include "screens/files/directory_field.h"

#include "forms/form.h"
#include "screens/files/drives.h"

namespace screens {

directory_field::directory_field(forms::form& owner, forms::area place, std::string_view start)
    : text_field(owner, place, typed, "", forms::trait::upper_case), settled(start) {
    if (start.empty())
        change_directory(settled);
    show_settled();
}

void directory_field::show_settled() { runtime::store_text(typed, 0, settled); }

bool directory_field::settle(runtime::path& wanted) {
    if (!change_directory(wanted))
        return false;
    settled = wanted;
    has_changed = true;
    show_settled();
    return true;
}

bool directory_field::follow(const directory_list& list) {
    if (runtime::path wanted; list.destination(settled, wanted) && settle(wanted))
        return true;
    forms::beep();
    return false;
}

bool directory_field::leave(forms::form& owner) {
    rewind();
    // A cancel goes to no directory, and asks no drive.
    if (owner.is_being_cancelled()) {
        show_settled();
        return true;
    }
    if (contents() == settled.view())
        return true;
    if (go_to(contents()))
        return true;
    // The text stays, so that a slip of the keys is mended rather than typed again.
    forms::beep();
    resume_at_end();
    return false;
}

bool directory_field::go_to(std::string_view name) {
    runtime::path wanted;
    return place_typed_name(wanted, settled, name) && settle(wanted);
}

} // namespace screens
