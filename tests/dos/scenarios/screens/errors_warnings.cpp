/*
 * Changes two switches and accepts them with F3, then changes one back and cancels, so the saved
 * options must match the first visit.
 */
#include "screens_scenario.h"

namespace {

using namespace rig;
using records::option;
using errors_warnings = screens_scenario;

TEST_P(errors_warnings, ok_stores_the_switches_and_cancel_asks_before_it_drops_them) {
    open_screens();
    screenshot("about");
    auto expected = settings_in().general_options;

    choose("Edit", "Errors & warnings");
    press("N", "Down", "Down", "Space");
    screenshot("errors_warnings");
    press("F3");
    // N sets its answer outright, while Space flips whatever the other switch held.
    expected.clear(option::sound);
    expected.toggle(option::errors);

    press("Enter", "Y", "Esc");
    wait_for(cancel_question);
    screenshot("cancel_question");
    // Enter declines, so the dialog stays open with the unsaved Yes.
    press("Enter");
    EXPECT_THAT(screen().line_with("Enable sound?"), testing::HasSubstr("Yes"));
    press("Esc", "Y");

    EXPECT_EQ(save_settings().general_options, expected);
    EXPECT_EQ(quit(), 0);
}

RUN_WITH_BOTH_PROGRAMS(errors_warnings);

} // namespace
