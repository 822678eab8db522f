#pragma once

// All that a scenario file needs.

#include "rig/guests.h"
#include "rig/machine.h"
#include "rig/netpbm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rig {

/// The fixture of a scenario: the test is the machine, so that its steps need no prefix.
/// On a failure it prints the screen and saves a picture of it.
class scenario : public testing::Test, public machine {
protected:
    void TearDown() override;
};

/// A scenario that is run once for each of several values, such as adaptors.
template <typename parameter> class scenario_for : public scenario, public testing::WithParamInterface<parameter> {};

/// A scenario that is run with LVMAIN and with LVRTL; see `RUN_WITH_BOTH_PROGRAMS`.
class program_scenario : public scenario_for<std::string> {
protected:
    /// The program's name, followed by any arguments.
    static std::string program(std::string_view arguments = "");
};

} // namespace rig

#define RUN_WITH_BOTH_PROGRAMS(fixture)                                                                                \
    INSTANTIATE_TEST_SUITE_P(with, fixture, testing::Values("LVMAIN", "LVRTL"),                                        \
                             [](const auto& instance) { return instance.param; })

#define RUN_ON_ADAPTORS(fixture, ...)                                                                                  \
    INSTANTIATE_TEST_SUITE_P(on, fixture, testing::Values(__VA_ARGS__), testing::PrintToStringParamName())
