/*
 * Drives the pop-up inspector with key presses and checks the cursor, the status text and the
 * pictures it opens. The tests capture the screen before the inspector comes up and wait for that
 * same screen, or compare the cursor, once it has gone. The last test repeats the look at the
 * menu, inspector, file list and help on an 80-column Hercules and a 40-column CGA screen.
 */
#include "fixture.h"

namespace {

using namespace rig;
using records::hot_key_function;

/// Alt-S is Shoot and Alt-P is Point & Shoot.
void add_hot_keys(records::settings_body& settings) {
    // Replaces entries 4 and 5 in place and leaves hot_key_count alone, so both must lie within
    // the count that LVMAIN writes.
    settings.hot_key_table.hot_key[4] = {pc::scan_code::s, pc::shift_key::alt, hot_key_function::shoot};
    settings.hot_key_table.hot_key[5] = {pc::scan_code::p, pc::shift_key::alt, hot_key_function::point_and_shoot};
}

class inspector : public resident_scenario {
protected:
    // Returns once mode 3 is back and the machine is idle, so that a caller may read the cursor or
    // send keys at once.
    void view_and_return(std::string_view key, const std::string& sample) {
        press(key);
        wait_for_picture(from_pcx(file_bytes(sample)));
        press("Esc");
        wait_for_mode(3);
        wait_for_idle();
    }
};

TEST_F(inspector, tells_place_and_colours_from_a_box_that_keeps_out_of_the_way) {
    boot_and_install({}, add_hot_keys);
    run("CLS");
    // A text cell is a character byte followed by its attribute byte, hence the + 1. Column 79 of
    // row 24 gives (24 * 80 + 79) * 2 + 1 = 3999.
    const auto paint = [&](cell place, std::uint8_t attribute) {
        guest().poke(linear(0xB800, (place.row * 80 + place.column) * 2 + 1), attribute);
    };
    paint({79, 0}, 0xDD);
    paint({79, 24}, 0x1E);
    paint({0, 24}, 0x70);
    const text_screen underneath = screen();
    const cell prompt = cursor();
    const auto shape = cursor_shape();

    struct move {
        std::string_view key;
        int times;
        cell place;
        std::string_view status;
        int status_row;
    };
    // Each move starts where the one before ended. Places count from 0 and the status from 1, so
    // {79, 19} reads "Col  80 Row  20". The box stays at the bottom down to row 19 and jumps to
    // the top at row 20; on the way up it stays there at row 5 and drops back at row 4.
    const move moves[] = {{"PgUp", 1, {4, 0}, "Col   5 Row   1  White on Black", 23},
                          {"End", 1, {79, 0}, "Col  80 Row   1  Blinking Bold Magenta on Magenta", 23},
                          {"Right", 1, {79, 0}, "Col  80 Row   1", 23},
                          {"Down", 19, {79, 19}, "Col  80 Row  20  White on Black     ", 23},
                          {"Down", 1, {79, 20}, "Col  80 Row  21", 1},
                          {"PgDn", 1, {79, 24}, "Col  80 Row  25  Bold Brown on Blue", 1},
                          {"Home", 1, {0, 24}, "Col   1 Row  25  Black on White", 1},
                          {"Left", 1, {0, 24}, "Col   1 Row  25", 1},
                          {"Up", 19, {0, 5}, "Col   1 Row   6", 1},
                          {"Up", 1, {0, 4}, "Col   1 Row   5", 23}};
    press("Alt-P");
    for (const move& each : moves) {
        press(each.key, each.times);
        EXPECT_EQ(cursor(), each.place) << each.key;
        EXPECT_EQ(screen().find(each.status), (cell{1, each.status_row})) << each.status;
        EXPECT_EQ(screen().locate("╔").row, each.status_row - 1);
    }

    press("Esc");
    wait_for_screen(underneath);
    EXPECT_EQ(cursor(), prompt);
    EXPECT_EQ(cursor_shape(), shape);
}

TEST_F(inspector, shoots_at_the_cursor_or_where_the_user_points) {
    boot_and_install({}, add_hot_keys);
    run("CLS");
    run("ECHO Picture: KNOT (SUNSET)");
    const text_screen underneath = screen();
    press("Alt-S");
    EXPECT_EQ(screen().text(), underneath.text());

    type("SPHERES");
    // Typing leaves the cursor one cell past the name, and Alt-S looks at the cell under the
    // cursor.
    press("Left");
    view_and_return("Alt-S", "SPHERES.PCX");
    const cell prompt = cursor();

    press("Alt-P");
    EXPECT_EQ(cursor(), underneath.locate("KNOT"));
    view_and_return("Enter", "KNOT.PCX");
    EXPECT_EQ(cursor(), prompt);

    press("Alt-Q", "m");
    // The pointer starts on the K of KNOT in column 9, so seven steps reach column 16, the U of
    // SUNSET within the brackets.
    press("Right", 7);
    screenshot("inspector");
    view_and_return("Enter", "SUNSET.PCX");
    EXPECT_TRUE(shows("►Move Cursor"));
}

TEST_F(inspector, serves_the_main_program_from_the_corner_and_views_nothing) {
    boot();
    strict_dos dos(*this);
    install();
    run("CLS");
    start("KEYS D");
    const text_screen underneath = screen();
    const address block = resident_block_address(*this);
    // The action goes in before the flag, so that a raised flag finds the right action waiting.
    guest().poke(block + offsetof(records::resident_block, pending_action), records::pending_action::inspect_cursor);
    guest().poke(block + offsetof(records::resident_block, pending), true);
    wait_for("Col   1 Row   1");
    press("Down", "Enter");
    wait_for_screen(underneath);
}

TEST_F(inspector, and_the_lists_suit_a_monochrome_screen_and_a_narrow_one) {
    put("PICTURES\\HOLIDAYS\\SUMMER\\BEACHES\\SUNSETS\\SUN.PCX", "");
    for (const adaptor display : {adaptor::hercules, adaptor::cga}) {
        boot_and_install({display});
        if (display == adaptor::cga)
            set_video_mode(1);
        run("CD PICTURES\\HOLIDAYS\\SUMMER\\BEACHES\\SUNSETS"); // more than a narrow heading holds
        run("DIR");
        // The longest description there is, in the cell where the movable cursor starts.
        const int columns = display == adaptor::cga ? 40 : 80;
        const std::uint16_t segment = display == adaptor::cga ? 0xB800 : 0xB000;
        guest().poke(linear(segment, (cursor().row * columns + cursor().column) * 2 + 1), std::uint8_t(0xDD));
        const text_screen underneath = screen();
        // Both side borders must stand on the line that holds the text, which shows that the box
        // fits the width of the screen.
        const auto look = [&](const std::string& name, std::string_view box) {
            EXPECT_THAT(screen().line_with(box), testing::ContainsRegex("║.*║"));
            screenshot(name + "_on_" + testing::PrintToString(display));
        };
        press("Alt-Q", "k");
        type(std::string(30, 'x') + "END.PCX"); // more than a narrow box holds
        look("menu", "File: ");
        EXPECT_THAT(screen().line_with("File: "), testing::ContainsRegex("File: x+END\\.PCX *║"));
        press("Esc", "m");
        look("inspector", "Blinking Bold Magenta on Magenta");
        press("Esc", "f");
        look("file_list", "sun     .pcx");
        // The full path has 43 characters, too many for 40 columns, so the narrow heading gives up
        // the drive and keeps the end of the path.
        EXPECT_THAT(screen().line(0), testing::StartsWith(display == adaptor::cga ? "PICTURES" : "C:\\PICTURES"));
        EXPECT_THAT(screen().line(0), testing::HasSubstr("BEACHES\\SUNSETS"));
        press("F1");
        look("help", "Change to the drive with that letter");
        press("Esc", "Esc");
        wait_for_screen(underneath);
    }
}

} // namespace
