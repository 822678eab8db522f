#include "core/child_turn.h"

#include "core/messages.h"
#include "core/resident_link.h"

namespace core {

child_turn::child_turn(std::string_view banner) {
    if (!banner.empty())
        print("%s\n", banner);
}

child_turn::~child_turn() { tsr_find_again(); }

} // namespace core
