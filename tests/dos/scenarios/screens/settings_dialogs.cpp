/*
 * Works through the forms of the Edit menu, each time from the default settings or from a body
 * written into the configuration file beforehand. A scenario opens a form, types into it, confirms
 * with F3 or backs out with Esc, and then saves and compares the stored fields. F3 in a form
 * changes the settings held by the running program; the file follows with save_settings, except
 * that some changes also concern a loaded resident part. Because a form stays open after a
 * refusal, one scenario can try several bad inputs in a row and still end with a good one.
 */
#include "screens_scenario.h"

#include <cstring>
#include <ranges>

namespace {

using namespace rig;
using namespace records;
using settings_dialogs = screens_scenario;
using testing::HasSubstr;

TEST_P(settings_dialogs, graphics_hardware_rebuilds_modes_and_layouts_and_detects_the_card_again) {
    // A card with a chip set of its own, so that detection has something to find that differs from
    // the generic EGA chosen first.
    boot({.adaptor = adaptor::paradise});
    open_screens();
    choose("Edit", "Graphics hardware");
    screenshot("graphics_hardware");
    press("Space", "E", "Enter");
    press("Tab");
    EXPECT_THAT(screen().line_with("Chip set"), HasSubstr("Generic"));
    press("F3");
    wait_for("Layouts were found");
    press("Enter");
    const video_options ega = save_settings().global_options.video;
    // Choosing an EGA by hand replaces memory size, mode list and layouts together, and the first
    // layout falls back to mode 0.
    EXPECT_EQ(std::tuple(ega.adaptor.kind(), ega.display_memory, ega.mode_count),
              std::tuple(adaptor_kind::ega, 256, 9));
    EXPECT_EQ(ega.mode_map[0].mode_options.video_mode, 0);

    choose("Edit", "Graphics hardware");
    click("AUTO");
    wait_for("Paradise");
    press("Esc");
    wait_for(cancel_question);
    // N returns to the form with the detected card still in it, and F3 then keeps it.
    press("N", "F3");
    const video_options detected = save_settings().global_options.video;
    EXPECT_EQ(std::tuple(detected.adaptor.chip(), detected.display_memory), std::tuple(vga_chip::paradise, 512));
    EXPECT_EQ(detected.mode_map[0].mode_options.video_mode, 0x5F);
}

TEST_P(settings_dialogs, printer_setup_stores_dots_and_refuses_margins_that_cover_the_page) {
    open_screens();
    choose("Edit", "Printer setup");
    screenshot("printer_setup");
    press("Down", "Space");
    press("Down", 6);
    type("9");
    press("F3");
    wait_for("The margins leave");
    press("Enter");
    // The new number replaces the refused 9 instead of being added to it. 1.5 is stored as 450, so
    // one unit typed is 300 dots.
    type("1.5");
    press("F3");
    const printer_options stored = save_settings().printer_options;
    EXPECT_EQ(std::tuple(stored.printer_port, stored.left_margin, stored.print_width), std::tuple(1, 450, 2025));
}

TEST_P(settings_dialogs, memory_usage_stores_its_marks_and_warns_while_the_resident_part_is_loaded) {
    boot();
    run("LVTSR /INIT /Write /Install");
    open_screens();
    choose("Edit", "Memory usage");
    screenshot("memory_usage");
    // A number out of range holds the cursor, but no cancel.
    press("Down", 4);
    type("12345");
    press("Esc");
    wait_for(cancel_question);
    press("N");
    type("12345");
    // CANCEL is tried as well as Esc: the field holds the cursor while its number is too large,
    // but neither way out may be blocked by that.
    click("CANCEL");
    wait_for(cancel_question);
    press("Y");
    wait_for_absence("Memory Utilization");

    choose("Edit", "Memory usage");
    press("Down", 3);
    press("Space", "Down");
    type("12345");
    press("Down");
    wait_for("Number out of range");
    // Backspace turns 12345 into 1234, which is in range and is the value expected in max_ems
    // below.
    press("Backspace", "Down", "Space", "F3");
    wait_for("Warning! Changes will not");
    press("Enter");
    const settings_body stored = save_settings();
    EXPECT_EQ(std::tuple(stored.max_ems, stored.ems_areas.bits, stored.driver_options.bits, stored.printer_flag.bits),
              std::tuple(1234, 0x1E, 0x0F, 1));
}

TEST_P(settings_dialogs, a_new_hot_key_and_picture_directory_take_effect_in_the_resident_part) {
    const image cat(64, 40, [](int x, int y) { return standard_colour((x ^ y) % 16); });
    make_directory("ZOO");
    put("ZOO\\CAT.PCX", to_pcx(cat));
    boot();
    run("LVTSR /INIT /Write /Install");
    open_screens();

    choose("Edit", "Keys");
    press("Down", "Space");
    screenshot("hot_keys");
    // Alt-Q already belongs to another function, and the clash is reported when F3 is pressed. The
    // plain letter x then draws a recommendation, and Ctrl-F1 is taken without complaint.
    press("Alt-Q", "F3");
    wait_for("Duplicate key");
    press("Enter", "Space", "x");
    wait_for("It is recommended");
    press("Enter", "Space", "Ctrl-F1");
    EXPECT_THAT(screen().line_with(" View "), HasSubstr("Ctrl-F1"));
    press("F3");

    choose("Edit", "Files");
    screenshot("directory_paths");
    // Adds an entry behind the existing one; the stored list therefore reads ".;C:\ZOO", with the
    // typed path in capitals.
    press("GrayPlus", "A", "Enter");
    type("c:\\zoo");
    press("F3");
    EXPECT_STREQ(save_settings().image_path.c_str(), ".;C:\\ZOO");
    EXPECT_EQ(quit(), 0);

    // The part was loaded before the edits, so finding CAT.PCX in ZOO by way of Ctrl-F1 needs both
    // the new directory and the new key to have reached it.
    run("ECHO Picture: CAT");
    press("Ctrl-F1");
    wait_for_picture(cat, 288, 220);
}

TEST_P(settings_dialogs, the_hot_keys_get_an_entry_for_each_function_that_lacks_one) {
    settings_body settings = default_settings();
    const hot_key_table defaults = settings.hot_key_table;
    // The scenario drops this entry and those behind it, so it first makes sure that the watch
    // function is among them.
    ASSERT_EQ(defaults.hot_key[3].function_code, hot_key_function::watch);
    settings.hot_key_table.hot_key_count = 3;
    std::ranges::fill(settings.hot_key_table.hot_key | std::views::drop(3), hot_key_entry{});
    put_settings(settings);
    open_screens();
    choose("Edit", "Keys");
    // A plain OK is enough: the form itself adds the three missing entries, equal to the defaults
    // byte for byte.
    press("F3");
    const hot_key_table stored = save_settings().hot_key_table;
    ASSERT_EQ(stored.hot_key_count, 6);
    for (int entry = 0; entry < 6; ++entry)
        EXPECT_EQ(std::memcmp(&stored.hot_key[entry], &defaults.hot_key[entry], sizeof(hot_key_entry)), 0) << entry;
}

TEST_P(settings_dialogs, a_full_hot_key_table_is_not_overrun) {
    settings_body settings = default_settings();
    // Each slot holds the same function, so the others lack an entry while no slot is free for
    // them.
    settings.hot_key_table.hot_key.fill(settings.hot_key_table.hot_key[0]);
    settings.hot_key_table.hot_key_count = max_hot_keys;
    put_settings(settings);
    open_screens();
    choose("Edit", "Keys");
    press("Del", "F3");
    const settings_body stored = save_settings();
    // Del takes the key from the first entry but leaves the entry in place, so the count does not
    // fall.
    EXPECT_EQ(stored.hot_key_table.hot_key_count, max_hot_keys);
    EXPECT_FALSE(stored.hot_key_table.hot_key[0].is_assigned());
}

TEST_P(settings_dialogs, directory_paths_refuses_what_cannot_be_used_or_stored) {
    settings_body settings = default_settings();
    // Long spellings of directories that exist. They pass the checks for existence yet fill the
    // list so far that even the five characters of ".\.\." no longer fit.
    settings.image_path =
        "C:\\;C:\\.;C:\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.;"
        ".\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.";
    put_settings(settings);
    open_screens();
    choose("Edit", "Files");
    press("GrayPlus", "Enter");
    for (const auto& [directory, complaint] :
         {std::pair("", "Blank paths"), {"C:\\", "Only one entry"}, {"C:\\NOWHERE", "not exist"}, {".\\.\\.", "128"}}) {
        type(directory);
        press("F3");
        wait_for(complaint);
        // Going down and up again leaves the entry and returns to it, so that the next text
        // replaces the refused one.
        press("Enter", "Down", "Up");
    }
    type(".\\.\\.");
    press("Alt-C", "Alt-O", "Enter");
    EXPECT_TRUE(shows("128")) << "the way to CANCEL is no way round the checks";
    // GrayMinus removes the entry added above, which leaves the path list as it was at the start.
    press("Enter", "GrayMinus");
    click("PCC");
    type("pc");
    press("Esc");
    wait_for(cancel_question);
    press("N", "F3");
    const settings_body stored = save_settings();
    EXPECT_STREQ(stored.image_path.c_str(), settings.image_path.c_str());
    // The typed "pc" is stored in capitals, and the zero behind it takes the place of the third
    // letter of PCC.
    EXPECT_EQ(std::tuple(stored.suffix_count, stored.suffix[1].suffix_letters),
              std::tuple(4, std::array{'P', 'C', '\0'}));
}

TEST_P(settings_dialogs, directory_paths_refuses_a_grab_directory_longer_than_the_settings_hold) {
    // Both exist, and the shorter is what the longer would be cut to.
    const std::string longest = "C:\\D1234567\\D2234567\\D3234567\\D4234567\\D5234567\\D6234567\\EEEEEEE";
    ASSERT_EQ(longest.size(), sizeof(settings_body::grab_dir));
    make_directory(longest.substr(3));
    // Without the drive and the last letter. If the form cut the path silently, it would find this
    // directory and raise no complaint.
    make_directory(longest.substr(3, longest.size() - 4));
    open_screens();
    choose("Edit", "Files");
    press("Tab");
    type(longest);
    press("F3");
    EXPECT_TRUE(shows("most 63 characters."));
    screenshot("grab_directory_too_long");
    // One Backspace brings the path to 63 characters, the longest that fits.
    press("Enter", "Backspace", "F3");
    wait_for_absence("Directory Paths");
    EXPECT_STREQ(save_settings().grab_dir.c_str(), longest.substr(0, longest.size() - 1).c_str());
}

TEST_P(settings_dialogs, directory_paths_names_a_blank_entry_before_a_missing_directory) {
    settings_body settings = default_settings();
    // The first entry has no directory made for it here and the second is blank; the message must
    // still be the one about the blank.
    settings.image_path = "C:\\PICS;;D:\\ART";
    put_settings(settings);
    open_screens();
    choose("Edit", "Files");
    press("F3");
    wait_for("Blank paths are not allowed.");
}

TEST_P(settings_dialogs, directory_paths_refuses_a_seventeenth_directory) {
    for (const char name : std::string_view("ABCDEFGHIJKLMNOP"))
        make_directory(std::string(1, name));
    settings_body settings = default_settings();
    settings.image_path =
        "C:\\A;C:\\B;C:\\C;C:\\D;C:\\E;C:\\F;C:\\G;C:\\H;C:\\I;C:\\J;C:\\K;C:\\L;C:\\M;C:\\N;C:\\O;C:\\P";
    put_settings(settings);
    open_screens();
    choose("Edit", "Files");
    press("GrayPlus", "Enter");
    // The root directory exists and is not in the list yet, so the number of entries is the only
    // reason to refuse it.
    type("C:\\");
    press("F3");
    wait_for("There can be at most 16");
    press("Enter", "GrayMinus", "F3");
    EXPECT_STREQ(save_settings().image_path.c_str(), settings.image_path.c_str());
}

TEST_P(settings_dialogs, each_form_has_help_asks_before_it_drops_a_change_and_keeps_all_on_a_plain_ok) {
    struct form {
        // `change` holds keys that alter something in the form, and `help_title` is what the third
        // line of the screen must contain after F1.
        std::string_view item;
        std::string_view change;
        std::string_view help_title;
    };
    constexpr form forms[] = {
        {"Colors", "f", "Color Settings"},
        {"Layouts", "x", "Layout Set"},
        {"Triggers", "x", "Trigger Group"},
        {"Errors & warnings", " ", "Errors & Warnings"},
        {"Graphics hardware", " c\n", "Graphics Hardware"},
        {"Keys", " xy", "TSR Hot Key Assignments"},
        {"Files", "x", "Picture Directories"},
        {"Memory usage", " ", "Memory Utilization"},
        {"Printer setup", " d\n", "Printer Setup"},
        {"Watch settings", " ", "Watch Settings"},
    };
    boot({.adaptor = adaptor::hercules});
    settings_body before = default_settings();
    open_screens();
    for (const auto& [item, change, help_title] : forms) {
        SCOPED_TRACE(item);
        choose("Edit", item);
        // The name ends at the first space: "Errors & warnings" gives mono_Errors, and an item of
        // one word is used whole.
        screenshot("mono_" + std::string(item.substr(0, item.find(' '))));
        press("F1");
        EXPECT_THAT(screen().line(2), HasSubstr(help_title));
        press("Esc");
        type(change);
        press("Esc");
        // Stops the scenario here, since without the question the following keys would go to the
        // wrong form.
        ASSERT_TRUE(shows(cancel_question));
        press("Y");
    }
    press("Esc", "Esc");
    EXPECT_EQ(wait_for_exit(), 0) << "nothing has changed, so nothing is asked";

    open_screens();
    // The second round confirms each form untouched, so a field that is rounded, reordered or
    // filled in on the way shows up as a changed byte.
    for (const form& each : forms) {
        choose("Edit", each.item);
        press("F3");
    }
    const settings_body after = save_settings();
    before.global_options.video.display_memory = 256; // what the form stores for any card but a VGA
    const std::span stored = std::as_bytes(std::span(&after, 1));
    // With equal contents the mismatch is at the end, and the distance equals the size. Otherwise
    // the failure message gives the offset of the first byte that differs.
    const auto first_change = std::ranges::mismatch(stored, std::as_bytes(std::span(&before, 1))).in1;
    EXPECT_EQ(first_change - stored.begin(), std::ssize(stored));
}

RUN_WITH_BOTH_PROGRAMS(settings_dialogs);

} // namespace
