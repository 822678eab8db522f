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
    const bool exists = change_directory(wanted);
    if (exists) {
        settled = wanted;
        has_changed = true;
    } else {
        forms::beep();
    }
    show_settled();
    return exists;
}

bool directory_field::follow(const directory_list& list) {
    if (runtime::path wanted; list.destination(settled, wanted))
        return settle(wanted);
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
    runtime::path wanted(contents());
    return wanted == settled || settle(wanted);
}

} // namespace screens
