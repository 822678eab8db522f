/*
 * Tests what surrounds the dialogs: menus, help, mouse, the DOS shell and the way out. Several
 * tests note the machine's resources before the program starts and compare them after it ends, so
 * the order of these calls matters. Others take a copy of the whole screen, send the program
 * elsewhere and expect the same screen on return. Since unsaved changes alter how the program
 * leaves, the tests either save them or answer the questions.
 */
#include "rig/bios_data.h"
#include "screens_scenario.h"

namespace {

using namespace rig;
using records::option;
using testing::HasSubstr;

constexpr std::uint8_t current_item = 0x30;
constexpr std::uint8_t gray_item = 0x18;

class frame : public screens_scenario {
protected:
    // Makes a change that is accepted but not saved, and ends at the menu bar. The answer to the
    // sound question is the first field, so N needs no movement before it.
    void switch_sound_off() {
        choose("Edit", "Errors & warnings");
        press("N", "F3", "Esc");
    }

    // Looks for the title in the third row of the screen, as lines count from 0, and closes the
    // help so that the cursor is back where it was.
    void expect_help(std::string_view title) {
        press("F1");
        EXPECT_THAT(screen().line(2), HasSubstr(title));
        press("Esc");
    }
};

TEST_P(frame, the_keyboard_walks_the_menus_and_nothing_stays_behind) {
    default_settings();
    const rig::resources before = resources();
    open_screens();
    EXPECT_TRUE(shows("Pictures over any DOS program"));
    press("Down");
    EXPECT_FALSE(shows("Pictures over any DOS program"));
    EXPECT_EQ(screen().attribute_of("Install TSR"), gray_item);
    EXPECT_EQ(screen().attribute_of("Uninstall TSR"), gray_item);
    press("Down", 3);
    EXPECT_EQ(screen().attribute_of("Quit to DOS"), current_item);

    press("Left", "Left", "Down", "S");
    EXPECT_TRUE(shows("The TSR is not installed."));
    press("Enter");
    // The reference for the walk below, which opens and leaves menus, dialogs and a message.
    // Anything not redrawn shows as a difference, and any block not freed shows in the free
    // memory.
    const text_screen pull_down = screen();
    const std::size_t free = free_memory();
    press("F", "Enter", "Right", "Right", "Down", "L", "Esc", "S", "Esc");
    press("Left", "Left", "Down", "S", "Esc");
    EXPECT_EQ(screen(), pull_down);
    EXPECT_EQ(free_memory(), free);

    press("F3", "Esc");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_FALSE(shows("Utilities"));
    EXPECT_TRUE(cursor_visible());
    EXPECT_EQ(resources(), before);
    constexpr address first_cell = 0xB8000;
    constexpr std::uint16_t green_blank = 0x2020;
    // The low byte is a blank and the high byte its attribute, green ground. The corner turns
    // green only if the display again shows text memory from its first cell.
    guest().poke(first_cell, green_blank);
    wait_for_picture(image(8, 8, [](int, int) { return standard_colour(2); }));
}

TEST_P(frame, the_dos_shell_gets_the_video_mode_that_the_program_was_started_in) {
    constexpr std::uint16_t set_40_columns = 0x0001;
    default_settings();
    guest().interrupt(0x10, {.ax = set_40_columns});
    open_screens();
    EXPECT_EQ(screen().columns(), 80);
    choose("Utilities", "DOS shell");
    // The shell greets in a box long enough to push the banner out of a narrow screen.
    wait_for("HAVE FUN");
    // The shell runs in the 40 columns found at the start, and the program sets its 80 again after
    // EXIT.
    EXPECT_EQ(screen().columns(), 40);
    start("EXIT");
    wait_for("F1=Help");
    EXPECT_EQ(screen().columns(), 80);
    press("Esc", "F3");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_EQ(screen().columns(), 40);
}

TEST_P(frame, ctrl_break_leaves_nothing_for_dos_to_write_over_the_screens_and_the_dos_shell_its_own) {
    default_settings();
    strict_dos dos(*this);
    const rig::resources before = resources();
    open_screens();
    const auto break_noted = [&] { return guest().peek<std::uint8_t>(bios_data::break_flag) != 0; };
    int breaks_in_shell = 0;
    // The second visit to the menu bar checks that the handling of Ctrl-Break is back in place
    // after the shell.
    for (const bool in_shell : {false, true, false}) {
        SCOPED_TRACE(in_shell ? "in the DOS shell" : "at the menu bar");
        if (in_shell) {
            choose("Utilities", "DOS shell");
            wait_for("HAVE FUN");
            start("KEYS D");
        }
        const text_screen shown = screen();
        press_ctrl_break();
        EXPECT_EQ(break_noted(), false);
        // Adds one only in the shell, so DOS must have counted 0, 1 and 1 breaks after the three
        // rounds.
        breaks_in_shell += in_shell;
        EXPECT_EQ(dos.breaks(), breaks_in_shell);
        if (in_shell) {
            EXPECT_TRUE(shows("^C"));
            start("EXIT");
            wait_for("F1=Help");
        } else {
            EXPECT_EQ(screen(), shown);
        }
    }
    press("Esc", "F3");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_EQ(resources(), before);
}

TEST_P(frame, leaving_asks_about_changes_that_are_not_saved) {
    open_screens();
    switch_sound_off();
    press("F3");
    EXPECT_TRUE(shows("Exit anyway?"));
    press("Enter");
    // Enter declined to leave. A click on an empty spot asks again, and this time YES ends the
    // program.
    click(cell{40, 20});
    EXPECT_TRUE(shows(cancel_question));
    click("YES");
    EXPECT_EQ(wait_for_exit(), 0);

    open_screens();
    switch_sound_off();
    EXPECT_FALSE(save_settings().general_options.has(option::sound));
    // With the change saved, leaving asks nothing; a question here would keep the program from
    // ending.
    press("Esc", "Esc");
    EXPECT_EQ(wait_for_exit(), 0);
}

TEST_P(frame, a_first_click_brings_the_cursor_and_the_next_changes_the_field) {
    open_screens();
    choose("Edit", "Errors & warnings");
    // The answer starts 26 cells to the right of the start of its label.
    const cell answer = screen().locate("Enable sound?").moved(26, 0);
    click(answer);
    EXPECT_EQ(screen().text_at(answer, 3), "Yes");
    click(answer);
    click(cell{0, 20});
    EXPECT_EQ(screen().text_at(answer, 3), "No ");
    click("CANCEL");
    // A click outside the question counts as declining it, so the dialog stays.
    click(cell{0, 20});
    EXPECT_FALSE(shows(cancel_question));
    EXPECT_TRUE(shows("Enable sound?"));
}

TEST_P(frame, f1_explains_what_the_cursor_is_on) {
    open_screens();
    expect_help("The File Menu");
    press("Enter", "Down");
    expect_help("Load Settings");
    press("Enter");
    expect_help("Choosing Files");
    press("Down");
    expect_help("The List of Files");
    press("Esc", "Esc", "H", "End");
    EXPECT_TRUE(shows("Esc closes it."));
    EXPECT_FALSE(shows("In the menus"));
    screenshot("help");
    move_mouse(screen().locate("↑"));
    // The button stays down, so the text must go on scrolling until its beginning is back.
    hold_button();
    wait_for("In the menus");
}

TEST_P(frame, a_missing_help_file_is_reported_once) {
    remove_file("LVMAIN.HLP");
    open_screens();
    press("F1");
    EXPECT_TRUE(shows("Cannot find help file"));
    press("Enter", "F1");
    // The search is for lower case, as in the message; "F1=Help" on the screen does not match.
    EXPECT_FALSE(shows("help"));
}

TEST_P(frame, the_screens_suit_every_text_display) {
    struct text_display {
        rig::adaptor adaptor;
        int rows;
    };
    for (const auto [card, rows] : {text_display{adaptor::hercules, 25}, {adaptor::ega, 43}, {adaptor::vga, 50}}) {
        // Each card gets a newly started machine, so the settings and the small font have to be
        // set up again.
        boot({.adaptor = card});
        default_settings();
        if (rows > 25)
            use_small_font();
        open_screens();
        EXPECT_THAT(screen().line(rows - 1), testing::StartsWith("Lumivant  -  "));
        choose("File", "Load settings");
        click("LUMIVANT.CFG");
        EXPECT_THAT(screen().line_with("Filename"), HasSubstr("LUMIVANT.CFG"));
        screenshot("selector_" + testing::PrintToString(card));
        click("CANCEL");
        EXPECT_EQ(quit(), 0);
        EXPECT_EQ(screen().rows(), rows);
    }
}

RUN_WITH_BOTH_PROGRAMS(frame);

} // namespace
