/*
 * Builds, edits and empties trees of triggers in their nested forms, and checks what reaches the
 * configuration file and the resident part. Groups and watch strings open on top of one another:
 * F3 closes one level and keeps its changes, Esc closes one level and asks first if something
 * would be lost. The number of F3 or Esc presses must therefore match the depth that was opened.
 * Further scenarios go from these forms into sample screens, layouts and the global watch
 * settings, and one measures stack and memory at the greatest depth. Scenarios with a resident
 * part load it before the screens open.
 */
#include "../resident/fixture.h"
#include "records/text_screen.h"
#include "screens_scenario.h"

namespace {

using namespace rig;
using namespace records;
using testing::HasSubstr;

class triggers : public screens_scenario {
protected:
    void open_editor() {
        open_screens();
        choose("Edit", "Triggers");
        wait_for("Trigger Group");
    }

    void add(std::string_view kind) {
        // Returns without waiting for the new form, because a full tree may refuse to open one.
        press("Alt-N", "Enter");
        wait_for("Are you adding a new");
        press(kind == "Group" ? "G" : "W", "Enter");
    }

    /// From the name field of a group's form.
    void open_first_member() {
        press("Down", 3);
        press("Enter");
    }

    /// How much of the running program's stack still holds what SCRIBBLE left there.
    std::size_t unused_stack() {
        constexpr std::size_t stack_segment = 14, stack_pointer = 16; // in the EXE header
        constexpr std::uint16_t psp_paragraphs = 16;
        const bytes exe = file_bytes(GetParam() + ".EXE");
        const auto word_at = [&](std::size_t place) { return std::uint16_t(exe[place] | exe[place + 1] << 8); };
        // The stack segment in the header counts from the load image, which begins 16 paragraphs
        // behind the start of the program's segment.
        const address data = linear(program_segment(GetParam()) + psp_paragraphs + word_at(stack_segment));
        std::size_t longest = 0, length = 0;
        // Takes the longest unbroken run of 0xCC, so that single such bytes in the used part count
        // for little: CC CC 05 CC gives 2, not 3.
        for (const std::uint8_t byte : guest().read(data, word_at(stack_pointer)))
            longest = std::max(longest, length = byte == 0xCC ? length + 1 : 0);
        return longest;
    }
};

// For plain records only: it copies the bytes as they lie in memory, so that == compares whole
// records.
template <typename Record> std::string bytes_of(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

TEST_P(triggers, ok_without_a_change_and_cancel_after_many_leave_the_settings_alone) {
    const watch_options original = default_settings().watch_options;
    open_editor();
    EXPECT_THAT(screen().line_with("Look for"), HasSubstr("ANY"));
    EXPECT_TRUE(shows("STRING  Picture:") && shows("GROUP   Suffixes"));
    screenshot("trigger_group");
    press("Alt-D", "Enter", "Esc");
    EXPECT_FALSE(shows("Trigger Group")) << "the root cannot be deleted, and without a change nothing is asked";

    // The pull-down stayed open with Triggers still selected, so Enter opens the form again.
    press("Enter");
    click("GROUP   Suffixes");
    click("STRING  .pcx");
    screenshot("trigger_string");
    press("Alt-D", "Enter");
    wait_for("delete this");
    press("Y");
    EXPECT_FALSE(shows(".pcx"));
    press("F3");
    add("Watch string");
    type("@#%s[x]");
    screenshot("trigger_string_new");
    press("F3");
    EXPECT_TRUE(shows("STRING  @#%s[x]"));
    press("Esc");
    wait_for(cancel_question);
    // N must lead back to the form with the deletion and the new string still in it; the next Esc
    // and Y then drop both.
    press("N");
    EXPECT_TRUE(shows("STRING  @#%s[x]"));
    press("Esc", "Y");

    press("Enter");
    open_first_member();
    press("F3", "F3");
    EXPECT_TRUE(bytes_of(save_settings().watch_options) == bytes_of(original));
    EXPECT_EQ(quit(), 0);
}

TEST_P(triggers, every_field_of_a_watch_string_reaches_the_file) {
    settings_body settings = default_settings();
    video_options& video = settings.global_options.video;
    // Gives one layout a name with a letter of its own, by which Shift-S finds it in the list.
    video.layouts().back().id_name = "SHELL";
    put_settings(settings);
    open_editor();
    type("Top\t");
    press("Shift-S", "Enter");
    add("Watch string");
    // Columns 3 to 10 are 8 cells, too narrow for the 9 characters of "Part no.:". The 11 typed
    // further down makes room for exactly 9.
    type("Part no.:\t\t3\t10\t2\t20\t \t \t \t ");
    wait_for("small to contain");
    press("Enter");
    EXPECT_FALSE(shows("The image file name is"));
    press("Up", 6);
    type("11\t\t\t\t\t\t \t \t \t128\t");
    EXPECT_TRUE(shows("Number out of range")) << "an offset is kept in a byte";
    // Takes back the refused 128; the -12 typed next fits a signed byte.
    press("Backspace", 3);
    type("-12\tc\t\t;\t-\t\tS\n");
    screenshot("trigger_string_filled");
    press("F3", "F3");

    const watch_options stored = save_settings().watch_options;
    // One added string raises both counts, from 5 nodes to 6 and from 3 strings to 4. The new one
    // is thus trigger 5 and item 3.
    ASSERT_EQ(std::pair(stored.trigger_count, stored.item_count), (std::pair<std::uint8_t, std::uint8_t>(6, 4)));
    EXPECT_STREQ(stored.trigger[0].id_name.c_str(), "Top");
    EXPECT_STREQ(stored.trigger[0].layout_name.c_str(), "SHELL");
    EXPECT_STREQ(stored.trigger[5].layout_name.c_str(), "SHELL");
    EXPECT_EQ(stored.trigger[5].actions, trigger_action::beep);
    const watch_item& item = stored.item[3];
    EXPECT_EQ(std::string_view(item.string.c_str(), item.string_count), "Part no.:");
    // The form counts from 1 and the record from 0: columns 3 to 11 become 2 and 10, rows 2 to 20
    // become 1 and 19.
    EXPECT_EQ(item.rect, (byte_rect{{2, 19}, {10, 1}}));
    EXPECT_EQ(item.comp_options, comp_option::ignore_case);
    EXPECT_EQ(item.key_options, runtime::flags(key_option::last_8_characters, key_option::begins_at_cell));
    EXPECT_EQ(item.offset_options, runtime::flags(offset_option::screen_column, offset_option::cursor_row));
    EXPECT_EQ(item.key.x, -12);
    EXPECT_STREQ(item.term_chars.c_str(), ";");
    EXPECT_STREQ(item.skip_chars.c_str(), "-");
}

TEST_P(triggers, a_new_all_group_takes_effect_in_the_resident_part) {
    boot();
    install_resident(*this);
    open_editor();
    // Both strings go into this new group, which must stay quiet until both are on the screen.
    add("Group");
    add("Watch string");
    type("CATALOG");
    press("F3");
    add("Watch string");
    type("Part=\t\t\t\t\t\t\t\t\t \t\t\t5");
    press("F3", "F3", "F3");
    EXPECT_EQ(quit(), 0);

    run("CLS");
    run("ECHO Part=CAT7");
    start("KEYS P");
    // Gives the watch time to act, so that the unchanged colour means the group did not fire and
    // not that it was looked at too early.
    wait_ticks(10);
    EXPECT_EQ(screen().attribute_of("CAT7"), 0x07);
    press("Esc");
    run("ECHO CATALOG");
    start("KEYS P");
    // 0x87 is the former 0x07 with the blink bit set.
    wait_until([&] { return screen().attribute_of("CAT7") == 0x87; }, "the highlight");
}

TEST_P(triggers, sample_shows_a_grabbed_screen_and_the_resident_part_inspects_it) {
    std::string cells;
    // Character and attribute in turn for 80 by 25 cells; the 10 is the length of "Order form".
    for (const char c : "Order form" + std::string(80 * 25 - 10, ' '))
        cells += {c, '\x1E'};
    put("ORDER.LVT", cells);
    boot();
    // The pass without the resident part has to come first, since the second pass loads it for
    // good. Only with it does the sample describe the cell under the cursor.
    for (const bool is_resident : {false, true}) {
        if (is_resident)
            install_resident(*this);
        open_editor();
        open_first_member();
        press("Alt-S");
        const text_screen before = screen();
        press("Enter");
        click("ORDER.LVT");
        EXPECT_THAT(screen().line_with("Description"), HasSubstr("80 col x 25 row text")) << "a file without a header";
        press("F3");
        wait_for("Order form");
        press("Right");
        EXPECT_EQ(shows("Col   2 Row   1  Bold Brown on Blue"), is_resident);
        screenshot("trigger_sample");
        press("Esc");
        wait_for("Trigger String Definition");
        // Closing the sample must bring back the form as it was before.
        EXPECT_EQ(screen().text(), before.text());
        press("Esc", "Esc");
        EXPECT_EQ(quit(), 0);
    }
}

/// "Two row 07" for row 7 of TWO.LVT.
std::string row_label(std::string_view name, int row) {
    return std::string(name) + " row " + char('0' + row / 10) + char('0' + row % 10);
}

/// A grabbed screen whose rows tell their number.
std::string grabbed_screen(int columns, int rows, std::string_view name) {
    // The last column and row are stored negated: 80 by 25 gives -79 and -24.
    const text_screen_header header{.last_column = std::int16_t(1 - columns), .last_row = std::int16_t(1 - rows)};
    std::string file(reinterpret_cast<const char*>(&header), sizeof header);
    for (int row = 0; row < rows; ++row) {
        const std::string label = row_label(name, row);
        // The label must not be longer than a row, since the subtraction is unsigned and would
        // wrap round to a huge padding.
        for (const char c : label + std::string(columns - label.size(), ' '))
            file += {c, '\x1E'};
    }
    return file;
}

TEST_P(triggers, sample_shows_the_one_screen_chosen_in_its_own_shape) {
    put("ONE.LVT", grabbed_screen(80, 25, "One"));
    put("TWO.LVT", grabbed_screen(40, 25, "Two"));
    open_editor();
    open_first_member();
    press("Alt-S", "Enter");
    click("ONE.LVT");
    EXPECT_THAT(screen().line_with("Description"), HasSubstr("80 col x 25 row text"));
    // Alt-M is pressed on ONE before TWO is selected, yet F3 must show TWO.
    press("Alt-M");
    click("TWO.LVT");
    EXPECT_THAT(screen().line_with("Description"), HasSubstr("40 col x 25 row text"));
    press("F3");
    wait_for("Two row 00");
    // Whole lines are compared, so rows laid out 80 instead of 40 columns wide would fail from the
    // second row on.
    for (const int row : {0, 1, 24})
        EXPECT_EQ(screen().line(row), row_label("Two", row));
    screenshot("trigger_sample_40_columns");
    press("Esc");
    wait_for("Trigger String Definition");
}

TEST_P(triggers, the_tree_fills_up_and_then_takes_no_more) {
    open_editor();
    const auto add_strings = [&](int count) {
        while (count-- > 0) {
            add("Watch string");
            press("X", "F3");
        }
    };
    // The defaults hold 5 nodes, 3 of them strings. Thirteen more make 16 strings, the limit, and
    // 18 nodes.
    add_strings(13);
    add("Watch string");
    EXPECT_FALSE(shows("Trigger String Definition")) << "the 17th watch string";
    // The 19th node. Its form stays open, and the loop adds five more inside it, up to the limit
    // of 24.
    add("Group");
    for (int nodes = 19; nodes < 24; ++nodes) {
        add("Group");
        press("F3");
    }
    press("Alt-N", "Enter");
    EXPECT_FALSE(shows("Choose One")) << "the 25th node";
    press("F3");
    screenshot("trigger_group_full");
    press("F3");

    const settings_body stored = save_settings();
    EXPECT_EQ(stored.watch_options.trigger_count, max_triggers);
    EXPECT_EQ(stored.watch_options.item_count, max_watch_items);
}

TEST_P(triggers, the_deepest_tree_leaves_stack_to_spare_and_gives_its_memory_back) {
    settings_body settings = default_settings();
    watch_options& watch = settings.watch_options;
    // Keeps a watch string as the innermost node. This must happen before the loop, which
    // overwrites trigger[1] with a group.
    watch.trigger.back() = watch.trigger[1];
    watch.trigger_count = max_triggers;
    // Turns the other nodes into copies of the root, each one level below its predecessor, so that
    // the tree is a single chain as deep as the table is long.
    for (std::uint8_t level = 0; trigger_item & node : watch.trigger) {
        if (level < max_triggers - 1)
            node = watch.trigger[0];
        node.level = level++;
    }
    put_settings(settings);
    // Fills free memory before the program is loaded, so that stack it never touches can be
    // recognised later.
    run("SCRIBBLE");
    open_screens();
    choose("File", "Load settings");
    press("F1", "Esc", "Esc"); // help keeps its index of the file
    const std::size_t free_before = free_memory();
    const std::size_t blocks_before = memory_blocks().size();

    choose("Edit", "Triggers");
    for (std::size_t level = 1; level < max_triggers; ++level) {
        ASSERT_TRUE(shows("OK   CANCEL   DELETE   NEW   GLOBAL")) << level;
        if (level == max_triggers - 1)
            screenshot("trigger_group_deepest");
        open_first_member();
    }
    // However many forms are open, they may take no more than two further memory blocks.
    EXPECT_LE(memory_blocks().size(), blocks_before + 2);
    // Goes on from the innermost string through the sample selector, the layout, its attributes
    // and the help, to drive the stack as deep as the screens allow here.
    press("Alt-S", "Enter");
    wait_for("Select Screen(s)");
    press("F1", "Esc", "Esc");
    press("Up", 4);
    press("F2");
    wait_for("Layout 1 of");
    const cell attributes = screen().locate("with the following attributes:").moved(35, 0);
    click(attributes);
    click(attributes);
    wait_for("Text Select Attributes");
    press("F1");
    screenshot("trigger_deepest_help");
    press("Esc");
    EXPECT_GE(unused_stack(), 2048U);

    press("Esc", 2);
    // One Esc for each open level: the groups and the string at the end of the chain.
    press("Esc", max_triggers);
    EXPECT_FALSE(shows("Trigger Group"));
    EXPECT_EQ(free_memory(), free_before);
    EXPECT_EQ(quit(), 0);
}

TEST_P(triggers, watch_settings_switch_the_resident_part_at_once_and_global_paces_with_the_tree) {
    boot();
    install_resident(*this);
    open_screens();
    choose("Edit", "Watch settings");
    // 32768 is one more than a signed 16-bit number can hold; the 7 typed next is the rate found
    // in the file at the end.
    type("\ty\tn\t t\n\t32768\t");
    EXPECT_TRUE(shows("Number out of range") && shows("Number of ticks"));
    type(" 7");
    screenshot("watch_settings");
    press("F3");
    // Nothing has been saved yet, so the form's F3 alone has switched the loaded part.
    EXPECT_EQ(rig::resident_block(*this).watch_method, poll_method::timer);
    EXPECT_TRUE(resident_settings(*this).live_flags.has(option::auto_view));

    choose("Edit", "Triggers");
    click("GLOBAL");
    type("n\t\t\t\t99");
    screenshot("watch_settings_global");
    press("F3", "Esc");
    wait_for(cancel_question);
    press("Y");
    // Cancelling the tree takes the global settings back for the file, which keeps the timer and a
    // rate of 7 instead of 99. The loaded part stays switched as the inner F3 left it.
    EXPECT_EQ(rig::resident_block(*this).watch_method, poll_method::none);

    const settings_body stored = save_settings();
    EXPECT_EQ(stored.general_options, runtime::flags(option::errors, option::warnings, option::auto_view));
    EXPECT_EQ(stored.watch_options.int_no, poll_method::timer);
    EXPECT_EQ(stored.watch_options.rate, 7);
}

TEST_P(triggers, watch_settings_show_an_interrupt_that_cannot_be_chosen_and_store_the_keyboard) {
    settings_body settings = default_settings();
    // A value that the form has no choice for. It is shown as DOS, but OK replaces it with the
    // keyboard, so even an untouched form has a change to ask about.
    settings.watch_options.int_no = poll_method{8};
    put_settings(settings);
    open_screens();
    choose("Edit", "Watch settings");
    EXPECT_TRUE(shows("screen watches: DOS"));
    press("Esc");
    EXPECT_TRUE(shows(cancel_question)) << "what OK would store differs from what the settings hold";
    press("N", "F3");
    EXPECT_EQ(save_settings().watch_options.int_no, poll_method::keyboard);
}

TEST_P(triggers, layouts_edited_with_f2_are_kept_by_the_ok_of_any_group) {
    const int layouts = default_settings().global_options.video.mode_map_count;
    const auto copy_layout = [&] {
        press("Down", "F2");
        click("COPY");
        press("F3");
    };
    open_editor();
    click("GROUP   Suffixes");
    copy_layout();
    // Confirms the group that holds the first copy and moves the root's cursor back to where the
    // second copy is made.
    press("F3", "Home", "Up", "Up", "Up");
    copy_layout();
    press("Esc");
    wait_for(cancel_question);
    press("Y");
    // Two copies were made and one stays: the one confirmed with its group survives, although the
    // root is cancelled afterwards.
    EXPECT_EQ(save_settings().global_options.video.mode_map_count, layouts + 1);
}

/// The steps of the user's guide for a watch string of one's own, key for key, over the resident part.
TEST_P(triggers, the_guides_steps_for_a_watch_string_of_ones_own_work_as_written) {
    const image part(64, 40, [](int x, int y) { return standard_colour((x ^ y) % 16); });
    put("4711.PCX", to_pcx(part));
    boot();
    install_resident(*this);
    open_screens();
    choose("Edit", "Triggers");
    wait_for("Trigger Group");
    press("Alt-N", "Enter");
    press("W", "Enter");
    type("Part no: ");
    // Nine Tabs lead to the option that takes the image name from the screen, so the text behind
    // "Part no: " names the picture.
    press("Tab", 9);
    press("Space");
    wait_for("The image file name is");
    press("Tab", 3);
    type("9");
    press("F3", "F3");
    press("Esc");
    // With the forms closed, Left goes from the Edit pull-down to the File pull-down, where single
    // letters choose the items.
    press("Left", "Enter");
    press("S");
    wait_for("Save Settings");
    press("F3");
    ASSERT_TRUE(shows("File already exists."));
    press("Y");
    press("Q");
    EXPECT_EQ(wait_for_exit(), 0);

    run("ECHO Part no: 4711");
    // Waiting for the blinking mark makes sure that the resident part has found the number before
    // Alt-V asks for its picture.
    wait_until([&] { return screen().attribute_of("4711") == 0x87; }, "the mark");
    press("Alt-V");
    wait_for_picture(part, 288, 220);
    press("Esc");
    wait_for("Part no: 4711");
}

RUN_WITH_BOTH_PROGRAMS(triggers);

} // namespace
