/*
 * Converts the guest's timer counts into milliseconds and instructions. Booting fixes the speed
 * and loads the stopwatch whose address time_key needs, so it must come first; time_command goes
 * through time_key, while instructions_per_call reads the output of a guest program instead.
 */
#include "timed_machine.h"

#include "rig/guests.h"

#include <cstdio>

namespace bench {
namespace {

constexpr int instructions_per_millisecond = 6000;
constexpr double timer_counts_per_millisecond = 1193.182;

enum class stopwatch_state : std::uint8_t { stopped, armed };

/// The start of guests/stopwtch.s.
struct [[gnu::packed]] stopwatch {
    // These seven bytes must match the guest's layout; padding would make the poke write past
    // them.
    std::uint32_t elapsed;
    std::uint16_t ignored_polls;
    stopwatch_state state;
};

} // namespace

void timed_machine::boot(rig::hardware wanted) {
    wanted.cycles = instructions_per_millisecond;
    machine::boot(wanted);
    stopwatch_ = rig::load_guest(*this, "STOPWTCH");
}

double timed_machine::time_key(std::string_view key, std::uint16_t ignored_polls) {
    // Waiting first keeps earlier work out of the figure, and arming must precede the key.
    wait_for_idle();
    guest().poke(stopwatch_, stopwatch{0, ignored_polls, stopwatch_state::armed});
    press(key);
    rig::wait_until([&] { return guest().peek<stopwatch>(stopwatch_).state == stopwatch_state::stopped; },
                    "the stopwatch to stop");
    return guest().peek<stopwatch>(stopwatch_).elapsed / timer_counts_per_millisecond;
}

double timed_machine::time_command(std::string_view command) {
    type(command);
    return time_key("Enter");
}

double timed_machine::instructions_per_call(std::uint8_t interrupt, std::uint16_t ax) {
    constexpr int calls = 10'000;
    char command[32];
    std::snprintf(command, sizeof command, "REPEAT %04X %04X", interrupt, ax);
    // The output is a hexadecimal count: 2E9C is 11,932 counts, about 10 ms or 60,000
    // instructions, hence 6 per call.
    const double milliseconds = std::stoi(capture(command).output, nullptr, 16) / timer_counts_per_millisecond;
    return milliseconds * instructions_per_millisecond / calls;
}

} // namespace bench
