#include "screens/dialog.h"

#include <cstring>

namespace screens {

dialog::dialog(const char* title, int help_chapter, std::span<const forms::label> labels, panel colors)
    : form(palette_of(colors), labels) {
    this->title = title;
    this->help_chapter = help_chapter;
    pop_up_colors = palette_of(other(colors));
}

bool dialog::edit(const void* working, const void* original, std::size_t size) {
    for (;;) {
        const result reason = run();
        if (reason == result::ok)
            return true;
        if (reason != result::cancel)
            act_on(reason);
        else if (may_cancel(std::memcmp(working, original, size) != 0))
            return false;
    }
}

} // namespace screens
