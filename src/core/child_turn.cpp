#include "core/child_turn.h"

#include "core/messages.h"
#include "core/resident_link.h"

namespace core {

// The child runs in the mode that the program was started in: a 40-column screen stays one.
child_turn::child_turn(std::string_view banner) : screen(forms::lent_mode::found) {
    if (!banner.empty())
        print("%s\n", banner);
}

child_turn::~child_turn() { tsr_find_again(); }

} // namespace core
