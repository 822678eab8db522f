/*
 * Opens the list of video modes from the layout form on a Tseng card: a click fills in the mode
 * with its size and colours, and moving through the list before Esc changes nothing.
 */
#include "screens_scenario.h"

namespace {

using namespace rig;
using mode_picker = screens_scenario;

TEST_P(mode_picker, a_pick_fills_in_the_size_and_the_colours) {
    boot({.adaptor = adaptor::tseng});
    open_screens();
    choose("Edit", "Layouts");
    press("Tab", "Space");
    EXPECT_TRUE(shows("VGA (TSENG) "));
    EXPECT_TRUE(shows("* 92    640 x 480 x   2"));
    screenshot("mode_picker");
    click("12    640 x 480 x  16");
    EXPECT_THAT(screen().line_with("Video mode:"), testing::HasSubstr("12  Hres:  640 Vres:  480 Colors:   16"));
    press("Space", "Up", "Esc");
    EXPECT_TRUE(shows("Video mode: 12"));
}

RUN_WITH_BOTH_PROGRAMS(mode_picker);

} // namespace
