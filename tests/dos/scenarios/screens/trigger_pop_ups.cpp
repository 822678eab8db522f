/*
 * Opens the list of layout groups and the form for display attributes from within the trigger
 * forms, and checks that what is picked there arrives in the form beneath. The first scenario
 * needs layouts prepared in the configuration file, while the second ends by reading the saved
 * highlight.
 */
#include "screens_scenario.h"

// The two forms that only the trigger screens open.

namespace {

using namespace rig;
using testing::ContainsRegex;
using trigger_pop_ups = screens_scenario;

TEST_P(trigger_pop_ups, layout_groups_lists_each_set_once_and_starts_at_the_typed_letter) {
    records::settings_body settings = default_settings();
    records::video_options& video = settings.global_options.video;
    constexpr records::layout_set_name sets[] = {"Alpha", "ALPHA", "ALPINE", "BETA"};
    for (const records::layout_set_name& name : sets) {
        // Appends a copy of the first layout under each name. The count grows in the second
        // statement, so both write to the same slot. ALPHA differs from Alpha only in case and
        // must not be listed again.
        video.mode_map[video.mode_map_count] = video.mode_map[0];
        video.mode_map[video.mode_map_count++].id_name = name;
    }
    put_settings(settings);
    open_screens();
    choose("Edit", "Triggers");
    press("Tab", "Shift-B");
    screenshot("layout_groups");
    EXPECT_FALSE(shows("ALPHA"));
    press("Enter");
    EXPECT_TRUE(shows("Default layout: BETA"));
    // Esc drops the first move, so the second Up starts from BETA again and ends on ALPINE.
    press("Space", "Up", "Esc", "Space", "Up", "Enter");
    EXPECT_TRUE(shows("Default layout: ALPINE"));
    press("Shift-A", "Enter");
    EXPECT_TRUE(shows("Default layout: Alpha"));
    press("Space");
    // The search starts at the pop-up's title, so that the name in the form above it is not found.
    // The row above Alpha is the blank choice, which empties the field.
    click(screen().locate("Alpha", screen().locate("Layout Groups").row).moved(0, -1));
    EXPECT_THAT(screen().line_with("Default layout:"), ContainsRegex("layout: +│"));
}

TEST_P(trigger_pop_ups, the_display_attributes_become_the_highlight) {
    open_screens();
    choose("Edit", "Triggers");
    click("Picture:");
    click(wait_for("Highlight picture").moved(0, 1));
    press("Space");
    type(" o\n\t ");
    press("Home", "Enter");
    type("\t f\n\t7\t f\n\t1\t");
    EXPECT_TRUE(shows("Not blinking bright white on blue"));
    screenshot("change_attributes");
    press("F3", 3);
    // 0x1F is bright white (15) on blue (1), as the form said in words.
    EXPECT_EQ(save_settings().watch_options.item[0].key_attributes.change, (records::change_attributes{0x08, 0x1F}));
}

RUN_WITH_BOTH_PROGRAMS(trigger_pop_ups);

} // namespace
