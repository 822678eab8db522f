#pragma once

#include <string_view>

namespace core {

/// What the keywords leave for the rest of the run to do.
struct run_plan {
    bool opens_screens = true;
    bool monochrome = false;
    bool installs = false;
    bool has_failed = false; ///< the run ends at once
};

/// Carries out the keywords of a command tail, in the order in which they were typed.
run_plan run_command_line(std::string_view tail);

} // namespace core
