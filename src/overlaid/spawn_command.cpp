/*
 * Prepares a child program, then runs it while the overlay cache's memory is lent to DOS and the
 * former abort handlers are back in place.
 */
#include "overlaid/spawn_command.h"

#include "core/child_turn.h"
#include "overlaid/overlay_cache.h"
#include "pc/aborts.h"

namespace overlaid {
namespace {

constexpr int not_run = -1;

} // namespace

/// lvrtl.layout names this function, to keep it and all that it calls out of the overlays.
extern "C" [[gnu::used, gnu::noinline]] int spawn_and_wait(const core::child_program& child) {
    // Declared first and so destroyed last: the overlays are read back after aborts are caught
    // again.
    const cache_released lent;
    pc::allow_aborts();
    const pc::dos_error error =
        pc::execute(child.program.c_str(), pc::address_of(&child.tail_length), pc::address_of(&child.named_files[0]),
                    pc::address_of(&child.named_files[1]));
    const int code = error == pc::dos_error::none ? pc::child_exit_code() : not_run;
    pc::catch_aborts();
    return code;
}

int spawn_command(std::string_view command, core::command_mode mode, std::string_view banner) {
    core::child_program child{};
    if (!core::prepare_child(command, mode, child))
        return not_run;
    // Outlives the call below, so it ends only when overlays can be entered again.
    const core::child_turn turn(banner);
    return spawn_and_wait(child);
}

} // namespace overlaid
