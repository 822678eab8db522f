/*
 * Reports the screen of a failed test, if the machine had booted, and builds command lines for
 * tests that run with several programs.
 */
#include "rig/scenario.h"

#include <algorithm>
#include <iostream>

namespace rig {

void scenario::TearDown() {
    if (!HasFailure() || !booted())
        return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + '.' + test.name();
    // Names of parameterised tests contain slashes, which would turn into directories in the
    // picture's path.
    std::ranges::replace(name, '/', '.');
    std::cout << "The screen, in video mode " << video_mode() << ':' << screen() << "A picture of it is in "
              << screenshot("failed/" + name).string() << '\n';
}

std::string program_scenario::program(std::string_view arguments) {
    return arguments.empty() ? GetParam() : GetParam() + ' ' + std::string(arguments);
}

} // namespace rig
