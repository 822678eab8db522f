/*
 * Drives the configuration screens through what concerns the resident part: installing and
 * removing it from the File menu, switching its watch settings, and viewing picture files while it
 * is loaded. A scenario prepares the guest's files and settings, loads the resident part or opens
 * the screens, and then acts by keys and clicks. The outcome is judged from outside the program:
 * by the text and colours on the screen, the interrupt vectors, the memory a program still owns,
 * and the settings read back from the file or from the resident part. Snapshots are therefore
 * taken before the step under test and compared after the program has ended.
 */
#include "../resident/fixture.h"
#include "screens_scenario.h"

namespace {

using namespace rig;
using records::option;
using testing::HasSubstr;
using resident_menus = screens_scenario;

// Text attribute of a menu item that cannot be chosen: dark gray (8) on blue (1).
constexpr std::uint8_t gray_item = 0x18;

// Vertical bands, each `period` pixels wide, that run through the 16 colours and start again. With
// period 3, x = 47 gives 15 and x = 48 gives colour 0 again. Different periods make pictures that
// cannot be mistaken for one another.
image stripes(int period) {
    return {64, 40, [=](int x, int /*y*/) { return standard_colour(x / period % 16); }};
}

TEST_P(resident_menus, the_pop_up_stays_only_when_asked_and_can_be_removed_with_the_edits_kept) {
    default_settings();
    // Taken once default_settings has booted the guest and written its file, so that the
    // comparisons below measure what LVTSR alone leaves behind.
    const rig::resources before = resources();
    start("LVTSR");
    wait_for("F1=Help");
    quit();
    EXPECT_EQ(resources(), before);

    start("LVTSR");
    wait_for("F1=Help");
    choose("File", "Install TSR");
    EXPECT_TRUE(shows("TSR will remain resident"));
    press("Enter");
    EXPECT_EQ(screen().attribute_of("Install TSR"), gray_item);
    // Memory is looked at after the exit, because a program that is still running owns memory
    // whether or not it stays resident.
    quit();
    EXPECT_GT(memory_of("LVTSR"), 0U);

    open_screens();
    // This edit is made before the removal and saved after it, so the missing sound option at the
    // end proves that the removal kept it.
    choose("Edit", "Errors & warnings");
    press("N", "F3");
    choose("File", "Uninstall TSR");
    EXPECT_TRUE(shows("TSR removed from memory."));
    press("Enter");
    // After a removal this run offers neither item again, neither another install nor another
    // removal.
    EXPECT_EQ(screen().attribute_of("Install TSR"), gray_item);
    EXPECT_EQ(screen().attribute_of("Uninstall TSR"), gray_item);
    EXPECT_FALSE(save_settings().general_options.has(option::sound));
    EXPECT_EQ(quit(), 0);
    EXPECT_EQ(resources(), before);
}

TEST_P(resident_menus, an_install_chosen_before_a_save_is_still_a_change_that_cancel_takes_back) {
    default_settings();
    const rig::resources before = resources();
    start("LVTSR");
    wait_for("F1=Help");
    choose("File", "Install TSR");
    press("Enter");
    save_settings();
    // The save settles the edits but not the pending install. Leaving must still ask, and YES
    // drops the install: exit code 1 and nothing left in memory.
    press("Esc", "Esc");
    EXPECT_TRUE(shows(cancel_question));
    click("YES");
    EXPECT_EQ(wait_for_exit(), 1);
    EXPECT_EQ(resources(), before);
}

TEST_P(resident_menus, a_refused_removal_changes_nothing) {
    default_settings();
    run("LVTSR /Install");
    // Loaded after the resident part and in place until the scenario ends, it holds INT 21h, the
    // interrupt that the refusal has to name.
    const strict_dos loaded_later(*this);
    open_screens();
    choose("Edit", "Errors & warnings");
    press("N", "F3");
    choose("File", "Uninstall TSR");
    EXPECT_TRUE(shows("has taken over interrupt 21h."));
    screenshot("error_box");
    press("Enter");
    // The part is still loaded, so Install stays gray, while Uninstall can be tried again.
    EXPECT_EQ(screen().attribute_of("Install TSR"), gray_item);
    EXPECT_NE(screen().attribute_of("Uninstall TSR"), gray_item);
    EXPECT_FALSE(save_settings().general_options.has(option::sound));
}

TEST_P(resident_menus, is_removed_from_under_a_later_program_unless_that_took_over_one_of_its_own_hooks) {
    static constexpr const char* removed = "TSR removed from memory.";
    // The pop-up hooks INT 16h, 21h and 28h with the default settings, but neither 05h nor 1Ch.
    const struct {
        std::string later_program;
        int interrupt;
        const char* outcome;
    } cases[] = {{"EXERCISE S", 0x05, removed},
                 {"EXERCISE T", 0x1C, removed},
                 {"EXERCISE K", 0x16, "has taken over interrupt 16h."}};
    default_settings();
    for (const auto& [later_program, interrupt, outcome] : cases) {
        SCOPED_TRACE(later_program);
        // A fresh boot for each case clears away the programs and vectors of the one before.
        boot();
        run("LVTSR /Install");
        run(later_program);
        const vector_table before = vectors();
        open_screens();
        choose("File", "Uninstall TSR");
        wait_for(outcome);
        // The string_view makes this a comparison of the text, not of two pointers.
        const bool is_removed = std::string_view(outcome) == removed;
        if (!is_removed)
            screenshot("taken_over");
        press("Enter");
        quit();
        const vector_table after = vectors();
        // An unchanged vector passes. A changed one passes only after a removal, and only if it is
        // not the later program's own. For EXERCISE S, 16h, 21h and 28h may change but 05h must
        // not; for EXERCISE K nothing may change.
        for (const int hooked : {0x05, 0x16, 0x1C, 0x21, 0x28})
            EXPECT_TRUE(after[hooked] == before[hooked] || (is_removed && hooked != interrupt)) << hooked;
        EXPECT_EQ(memory_of("LVTSR") == 0, is_removed);
    }
}

TEST_P(resident_menus, watch_settings_show_and_keep_what_the_pop_up_menu_switched) {
    boot();
    install_resident(*this);
    // Keys for the resident pop-up menu: they leave auto view on and the watch off, which the form
    // must then show.
    press("Alt-Q", "a", "w", "Esc");
    open_screens();
    choose("Edit", "Watch settings");
    EXPECT_THAT(screen().line_with("Screen watch on?"), HasSubstr("No"));
    EXPECT_THAT(screen().line_with("Auto view on?"), HasSubstr("Yes"));
    press("Down", "Down", "N", "F3");
    EXPECT_EQ(quit(), 0);
    // Nothing was saved to the file, so the missing sound option shows that the form's F3 reaches
    // the loaded part directly.
    const records::settings live = resident_settings(*this);
    EXPECT_FALSE(live.live_flags.has(option::watch));
    EXPECT_TRUE(live.live_flags.has(option::auto_view));
    EXPECT_FALSE(live.live_flags.has(option::sound));
}

TEST_P(resident_menus, file_view_shows_one_or_the_marked_of_500_files) {
    // Numbers 100 to 596 give 497 files, and the three pictures make it 500. The P names sort
    // behind the F names, so End lands on P3.PCX.
    for (int number = 100; number < 597; ++number)
        put("MANY\\F" + std::to_string(number) + ".LVL", "NONE");
    for (const int period : {1, 2, 3})
        put("MANY\\P" + std::to_string(period) + ".PCX", to_pcx(stripes(period)));
    default_settings();
    run("LVTSR /Install");
    use_small_font();
    open_screens();
    const auto expect_picture = [&](int period) {
        wait_for_picture(stripes(period), 288, 220);
        press("Esc");
    };

    choose("Utilities", "File view");
    click("MANY");
    wait_for("F100.LVL");
    press("Left", "End", "Space");
    EXPECT_THAT(screen().line_with("Description"), HasSubstr("64x40x16 image"));
    const text_screen selector = screen();
    press("Alt-V");
    expect_picture(3);
    wait_for_screen(selector);

    // Up twice goes from P3 to P1, and the two Alt-M mark P1 and P2. DISPLAY then starts with P1,
    // F2 goes on to P2, and Esc returns to the selector.
    press("Up", "Up", "Alt-M", "Alt-M");
    screenshot("file_view");
    click("DISPLAY");
    wait_for_picture(stripes(1), 288, 220);
    press("F2");
    expect_picture(2);
    wait_for("Select file(s) to view");
    press("F3");
    expect_picture(1);
}

TEST_P(resident_menus, file_view_lists_where_the_wildcards_lead_and_tells_of_a_drive_it_cannot_read) {
    put("SUB\\ONLYSUB.PCX", to_pcx(stripes(2)));
    default_settings();
    strict_dos dos(*this);
    dos.set_drive_a_ready(false);
    dos.set_drive_a_error(12);
    run("LVTSR /Install");
    use_small_font();
    open_screens();
    const auto type_wildcards = [&](const std::string& wildcards) {
        choose("Utilities", "File view");
        // Up twice reaches the wildcards field, and the Tab that ends the text leaves it, which
        // makes the selector take the new wildcards in.
        press("Up", "Up");
        type(wildcards + "\t");
    };

    // A relative path in small letters and a full path with two patterns must both be split into
    // directory and patterns. The space after C:\SUB in the check rules out a trailing backslash.
    for (const std::string wildcards : {"sub\\*.pcx", "C:\\SUB\\*.PCX,*.LVL"}) {
        type_wildcards(wildcards);
        EXPECT_THAT(screen().line_with("Directory  :"), HasSubstr("C:\\SUB ")) << wildcards;
        EXPECT_THAT(screen().line_with("Wildcards  :"), HasSubstr(": *.")) << wildcards;
        click("ONLYSUB.PCX");
        press("F3");
        wait_for_picture(stripes(2), 288, 220);
        press("Esc");
    }

    // A drive that is not ready, a drive that does not exist, and two patterns that lead to
    // different directories.
    for (const auto& [wildcards, words] : {std::pair<std::string, std::string>{"A:*.*", "Drive A holds no"},
                                           {"Q:*.*", "Drive Q does not exist"},
                                           {"SUB\\*.PCX,\\*.LVL", "one directory."}}) {
        type_wildcards(wildcards);
        EXPECT_TRUE(shows(words)) << wildcards;
        screenshot("file_view_refused");
        press("Enter", "Esc");
        wait_for_absence("Select file(s) to view");
    }
}

RUN_WITH_BOTH_PROGRAMS(resident_menus);

} // namespace
