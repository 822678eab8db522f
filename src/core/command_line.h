#pragma once

#include <string_view>

namespace core {

/// What the keywords leave for the rest of the run to do.
struct run_plan {
    bool opens_screens = true;
    bool monochrome = false;
    bool installs = false;
    bool is_given_up = false; ///< the line was refused, or its work given up: nothing more is done
    bool has_failed = false;  ///< the work of a keyword failed; the run goes on, and its exit code says so
};

/// Carries out the keywords of a command tail, in the order in which they were typed. A tail that holds anything
/// invalid is refused whole, with a word on each fault.
run_plan run_command_line(std::string_view tail);

/// The line that this program was started with.
run_plan run_own_command_line();

} // namespace core
