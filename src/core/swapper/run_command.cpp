/*
 * Runs a DOS command by swapping this program out of memory for the child, and turns the outcome
 * into one number for the caller.
 */
#include "core/swapper/run_command.h"

#include "core/child_turn.h"
#include "core/messages.h"
#include "core/swapper/swapper.h"

namespace core {
namespace {

constexpr int not_run = -1;

// `turn` lives until the swap is over and ends on return, before the caller prints any message.
swap_result run_on_plain_screen(const child_program& child, std::string_view banner) {
    const child_turn turn(banner);
    return swap(child);
}

} // namespace

int run_command(std::string_view command, command_mode mode, std::string_view banner) {
    child_program child{};
    if (!prepare_child(command, mode, child))
        return not_run;
    const auto [outcome, code] = run_on_plain_screen(child, banner);
    if (outcome == swap_outcome::arena_broken || outcome == swap_outcome::not_saved) {
        info_message("Could not swap out main. There is not enough free XMS, EMS, or disk.");
        return not_run;
    }
    if (outcome == swap_outcome::child_refused)
        info_message("Error executing %s %s", child.program, child.tail());
    // The cast makes 200 into -56 and 255 into -1.
    return std::int8_t(code);
}

} // namespace core
