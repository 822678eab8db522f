/*
 * Edits the table of layouts through its form and compares the saved records byte by byte. Each
 * test takes the default table as its starting point, works with keys, typed text or clicks,
 * accepts with F3 and then saves to see what was stored. The table is followed through sorting,
 * growth to its limit and reduction to one or no entry. The last test also installs the resident
 * program, which first serves the VIEW button and then shows a picture with the saved layout.
 */
#include "screens_scenario.h"

namespace {

using namespace rig;
using records::layout_record;
using records::video_options;
using testing::ContainsRegex;
using testing::HasSubstr;

// Compares records as raw memory, so a byte that changes outside the fields a test names is
// noticed too.
template <typename Record> bytes bytes_of(const Record& record) {
    const auto* const first = reinterpret_cast<const std::uint8_t*>(&record);
    return {first, first + sizeof record};
}

class layouts : public screens_scenario {
protected:
    void open_form() {
        open_screens();
        choose("Edit", "Layouts");
    }

    /// By the text that ends one blank before it.
    void go_to_field(std::string_view label) { click(screen().locate(label).moved(int(label.size()) + 1, 0)); }

    // Looks for the name by the row of the DELETE button, since a word such as VIEW may also occur
    // elsewhere in the form.
    void press_button(std::string_view name) { click(screen().locate(name, screen().locate(" DELETE ").row)); }

    video_options saved_video() { return save_settings().global_options.video; }
};

TEST_P(layouts, every_field_reaches_its_bytes_and_the_table_is_sorted) {
    const video_options before = default_settings().global_options.video;
    open_form();
    screenshot("layouts");
    // Paging through the three default layouts and accepting them must not change a byte.
    press("PgDn", "PgDn", "PgDn", "F3");
    EXPECT_EQ(bytes_of(saved_video()), bytes_of(before));

    choose("Edit", "Layouts");
    type("  side   bar \t ");
    screenshot("layouts_modes");
    click("640 x 350 x  16");
    type("\tr\t33.33\t100\t12.5\t50\t  \t \t2\t70\t3\t20\t");
    type("\t \t \t1e\t\t5-\t7\tl ");
    screenshot("layouts_edited");
    press("F3");

    layout_record expected = before.mode_map[0];
    records::mode_options& options = expected.mode_options;
    // Blanks at the ends are dropped and those in the middle reduced to one.
    expected.id_name = "side bar";
    // The 16 colours are stored as 4, the power of two.
    expected.match = {640, 350, 4, 0};
    options.video_mode = 0x10;
    options.flags = 3;
    // Percentages are scaled to 32767 and cut off: 33.33 gives 10921, 50 gives 16383 and 12.5
    // gives 4095. Typed as from and to for each direction, they are stored in the order first,
    // fourth, second, third.
    options.viewport = {{10921, 16383}, {32767, 4095}};
    options.justify.bits = 0x60;
    options.text_select.options.bits = 0x03;
    // Typed as 2, 70, 3 and 20, counted from 1; stored from 0 and in the same changed order as the
    // viewport.
    options.text_select.box = {{1, 19}, {69, 2}};
    options.text_display = {{0xFF, 0x9E}, {7, -5}, {}, records::text_font::rom_8x14};
    options.text_display.options.bits = 0x22;
    const video_options after = saved_video();
    // The new name sorts the edited layout to the end, so the former second one moves to the
    // front.
    EXPECT_EQ(bytes_of(after.layouts().back()), bytes_of(expected));
    EXPECT_EQ(bytes_of(after.mode_map[0]), bytes_of(before.mode_map[1]));
}

TEST_P(layouts, the_attribute_dialog_sets_the_test_of_the_kept_text) {
    open_form();
    go_to_field("following attributes:");
    press("Space", "Tab", "Tab", "Space", "F", "Enter", "Tab");
    type("8\t");
    EXPECT_TRUE(shows("Number out of range"));
    type("1\t e\n");
    EXPECT_TRUE(shows("Blue not on black"));
    screenshot("select_attributes");
    press("F3");

    press("Space", "Tab", "Tab", "Space", "D", "Enter");
    EXPECT_THAT(screen().line_with("4 - red"), ContainsRegex("Color   : +│"));
    press("Esc");
    wait_for(cancel_question);
    press("Y");
    // The second visit was cancelled, so the description is still that of the first.
    EXPECT_THAT(screen().line_with("following attributes:"), HasSubstr("Blue not on black"));
    press("F3");
    EXPECT_EQ(saved_video().mode_map[0].mode_options.text_select.atr,
              (records::select_attributes{0xFFFF, 0xFF, 0x07, 0x01, 0x70, 0, 0}));
}

TEST_P(layouts, values_that_do_not_fit_are_refused_and_cancel_drops_all_changes) {
    const video_options before = default_settings().global_options.video;
    open_form();
    // The values lie just outside their ranges where there is a limit to pass: 100.01 per cent, or
    // 128 where a signed byte ends at 127.
    for (const auto& [label, refused] :
         {std::pair{"Horizontal from", "100.01"}, {"columns", "0"}, {"Mask:", "80"}, {"Horizontal:", "128"}}) {
        go_to_field(label);
        type(std::string(refused) + "\t");
        EXPECT_TRUE(shows("Number out of range")) << label;
        // Six is the length of 100.01, the longest value refused here.
        press("Backspace", 6);
        type("1\t");
    }
    go_to_field("placement:");
    press("Space");
    EXPECT_TRUE(shows("Just: N/A"));
    press("PgDn", "PgUp", "Space");
    EXPECT_TRUE(shows("Just: UPPER LEFT"));

    press_button("VIEW");
    wait_for("VIEW requires");
    press("Enter", "PgDn", "Esc");
    wait_for(cancel_question);
    press("N", "Esc", "Y");
    EXPECT_EQ(bytes_of(saved_video()), bytes_of(before));
}

TEST_P(layouts, the_table_grows_to_24_and_shrinks_to_one) {
    const video_options before = default_settings().global_options.video;
    open_form();
    type("Mine");
    press_button("NEW");
    EXPECT_TRUE(shows("Layout 4 of 4"));
    // A new layout takes over the name of the set but starts without a video mode.
    EXPECT_TRUE(shows("Layout set: Mine"));
    EXPECT_TRUE(shows("Video mode: 00"));
    press("PgDn");
    press_button("COPY");
    // Enter repeats COPY. Four layouts, one copy and twenty more would make 25, so both the last
    // Enter and NEW meet the limit of 24.
    press("Enter", 20);
    press_button("NEW");
    EXPECT_TRUE(shows("Layout 24 of 24"));

    press_button("SUMMARY");
    screenshot("layouts_summary");
    press("Home", "Down", "Enter");
    EXPECT_TRUE(shows("Layout 2 of 24"));
    press("F3");
    EXPECT_EQ(saved_video().mode_map_count, 24);

    choose("Edit", "Layouts");
    // From the first layout this goes round to the last.
    press("PgUp");
    press_button("DELETE");
    press("N");
    EXPECT_TRUE(shows("Layout 24 of 24"));
    // Deletes 22 times and leaves two. One more deletion leaves one, for which DELETE does not
    // even ask.
    for (int left = 24; left > 2; --left)
        press("Enter", "Y");
    press("PgUp", "Enter", "Y", "Enter");
    EXPECT_FALSE(shows("Do you really"));
    press("F3");
    const video_options after = saved_video();
    EXPECT_EQ(after.mode_map_count, 1);
    EXPECT_EQ(bytes_of(after.mode_map[0]), bytes_of(before.mode_map[2]));
}

TEST_P(layouts, an_empty_table_stays_empty_until_its_first_layout_is_changed) {
    records::settings_body settings = default_settings();
    settings.global_options.video.mode_map_count = 0;
    put_settings(settings);
    open_screens();
    choose("Utilities", "Layout Summary");
    EXPECT_TRUE(shows("Currently Defined Layouts"));
    press("Down", "Enter");

    choose("Edit", "Layouts");
    EXPECT_TRUE(shows("Video mode: 00"));
    // The form shows a blank layout for an empty table, but accepting it untouched must not add
    // it.
    press("Esc", "Enter", "F3");
    EXPECT_EQ(saved_video().mode_map_count, 0);

    choose("Edit", "Layouts");
    // Picking a mode is the first change, and it makes the blank layout a real entry.
    press("Tab", "Space", "Enter", "F3");
    const video_options after = saved_video();
    EXPECT_EQ(after.mode_map_count, 1);
    EXPECT_EQ(after.mode_map[0].mode_options.video_mode, 0x13);
}

TEST_P(layouts, view_brings_back_what_f3_stored_and_the_pop_up_then_uses_it) {
    const image card(320, 240, [](int x, int y) { return standard_colour((x / 8 + y / 8) % 16); });
    put("TEST16.PCX", to_pcx(card));
    default_settings();
    run("LVTSR /Install");
    open_form();
    press("PgDn");
    go_to_field("Horizontal from");
    type("50");
    press_button("VIEW");
    wait_for_picture(card, 319, 120);
    // Changes the layout while the picture is shown; F3 then carries both changes back into the
    // form.
    press("T", "X");
    screenshot("layouts_view");
    press("F3");

    wait_for("Layout 2 of 3");
    EXPECT_TRUE(shows("(√) Display text"));
    EXPECT_TRUE(shows("Display Method: XOR"));
    screenshot("layouts_viewed");
    press("F3");
    const video_options after = saved_video();
    EXPECT_EQ(after.mode_map_count, 3);
    EXPECT_TRUE(after.mode_map[1].mode_options.text_display.uses_xor());

    quit();
    run("CLS");
    run("ECHO Picture: TEST16");
    // The resident program must now show the picture by the saved layout, without the screens
    // running.
    press("Alt-V");
    wait_for_picture(card, 319, 120);
}

RUN_WITH_BOTH_PROGRAMS(layouts);

} // namespace
