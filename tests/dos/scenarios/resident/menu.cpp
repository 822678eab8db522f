/*
 * Drives the resident program's pop-up menu with real key presses in a guest DOS machine and
 * judges it by what then stands on the screen, in files and on paper. The fixture's helpers read
 * the menu back out of text memory, so text tests compare item names, while the parameterized
 * suite at the end works on pixels. Tests save the screen before Alt-Q and expect the same screen
 * after the last Esc. Tests that watch DOS or the printer put their observer in place after boot
 * and before install.
 */
#include "fixture.h"

namespace {

using namespace rig;
using testing::ElementsAre;

// Column 16, row 5 is where the highlight arrow of the first item stands. The frame is one column
// to its left and the item's text starts one to its right.
constexpr cell menu_corner{16, 5};

class menu : public resident_scenario {
protected:
    // Walks down from the first item for as long as the left frame still shows a side piece, so
    // the bottom corner ends the list and a closed menu gives an empty one. All rows come from one
    // snapshot and cannot mix two states of the menu.
    std::vector<std::string> items() {
        const text_screen page = screen();
        std::vector<std::string> texts;
        for (cell place = menu_corner; page.text_at(place.moved(-1, 0), 1) == "║"; ++place.row) {
            // 17 columns hold the longest names, such as "Grab screen image". Padding is then cut
            // off; in a blank row the search returns npos, and npos + 1 wraps to 0, which gives an
            // empty string.
            const std::string text = page.text_at(place.moved(1, 0), 17);
            texts.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
        }
        return texts;
    }

    // Turns the arrow's row into an index, so an arrow in row 7 means items()[2]. The at() throws
    // if the arrow is outside the rows that were read.
    std::string highlighted() { return items().at(screen().locate("►").row - menu_corner.row); }

    // Bit 7 of a text attribute is the blink or bright background bit, which serves as the mark on
    // a name that was found.
    bool is_marked(std::string_view name) { return screen().attribute_of(name) & 0x80; }

    void wait_for_sample(const std::string& name) {
        wait_for_picture(from_pcx(file_bytes(name)));
        wait_for_idle();
    }
};

TEST_F(menu, moves_its_highlight_and_leaves_the_screen_as_it_was) {
    boot_and_install();
    const text_screen underneath = screen();
    const cell prompt = cursor();
    press("Alt-Q");
    EXPECT_THAT(items(), ElementsAre("Grab screen image", "Auto-view enable", "File List", "Help!", "Key in file name",
                                     "Instant Watch", "Move Cursor", "Watch disable"));
    screenshot("menu");

    // Each row relies on the highlight the row before it left. Up on the first item and Down on
    // the last stay put, so the menu does not wrap round; z, which is no item's letter, and a
    // second Alt-Q change nothing.
    const std::pair<std::string_view, std::string_view> moves[] = {
        {"Up", "Grab screen image"},   {"Down", "Auto-view enable"},  {"z", "Auto-view enable"},
        {"Alt-Q", "Auto-view enable"}, {"PgDn", "Watch disable"},     {"Down", "Watch disable"},
        {"Up", "Move Cursor"},         {"PgUp", "Grab screen image"}, {"End", "Watch disable"},
        {"Home", "Grab screen image"}};
    for (const auto& [key, item] : moves) {
        press(key);
        EXPECT_EQ(highlighted(), item) << key;
    }

    press("Esc");
    wait_for_screen(underneath);
    EXPECT_EQ(cursor(), prompt);
}

TEST_F(menu, switches_the_watch_and_auto_view) {
    boot_and_install();
    press("Alt-Q", "w");
    EXPECT_EQ(highlighted(), "Watch enable");
    press("a");
    EXPECT_EQ(highlighted(), "Auto-view disable");
    press("Esc");
    // The name reaches the screen while the watch is off and must stay unmarked. It is still there
    // when the watch is switched on below, and with auto-view on that alone has to bring up the
    // picture.
    run("ECHO Picture: SPHERES");
    wait_ticks(10);
    EXPECT_FALSE(is_marked("SPHERES"));

    press("Alt-Q", "End", "Enter", "Esc");
    wait_for_sample("SPHERES.PCX");
}

TEST_F(menu, finds_views_and_prints_a_marked_name) {
    boot();
    printer paper(*this);
    install([](auto& settings) {
        settings.general_options.clear(records::option::watch);
        settings.driver_options.set(records::driver::print);
    });
    // Clears other text away, so that the name echoed next is the one to be found.
    run("CLS");
    run("ECHO Picture: KNOT");
    press("Alt-Q", "i");
    wait_for_sample("KNOT.PCX");
    press("Esc");
    wait_for("View Picture");
    // Only after a name was found does the menu offer View Picture and Print Picture; the latter
    // also needs the print option set above.
    EXPECT_THAT(items(),
                ElementsAre("View Picture", "Grab screen image", "Auto-view enable", "File List", "Help!",
                            "Key in file name", "Instant Watch", "Move Cursor", "Print Picture", "Watch enable"));

    press("v");
    wait_for_sample("KNOT.PCX");
    press("p");
    wait_for_sample("KNOT.PCX");
    const bytes from_the_viewer = paper.output();
    // Empties the paper, so that the second print, made from the menu, can be compared with the
    // first byte for byte.
    paper.discard_output();
    press("Esc");
    wait_for("View Picture");
    press("p");
    wait_for_exit();
    // One bit for each pixel of 640 by 480 is 38400 bytes, so a smaller output could not hold the
    // whole picture.
    EXPECT_GT(from_the_viewer.size(), 640U * 480 / 8);
    EXPECT_TRUE(paper.output() == from_the_viewer);
    EXPECT_TRUE(is_marked("KNOT"));
}

TEST_F(menu, over_graphics_offers_no_item_that_needs_text) {
    boot_and_install();
    run("ECHO Picture: KNOT");
    // The mark has to be there before the mode changes, because the text it is looked for in is
    // gone afterwards.
    wait_until([&] { return is_marked("KNOT"); }, "the name to be marked");
    set_video_mode(0x12);
    // View Picture, Grab screen image, Auto-view, File List, Help!, Key in file name, and then the watch.
    press("Alt-Q");
    // Six steps down from View Picture end on the watch item only if Instant Watch and Move Cursor
    // are left out. Were they offered, the sixth step would reach Instant Watch and the flag
    // tested below would stay set.
    press("Down", 6);
    press("Enter", "Esc");
    wait_for_idle();
    EXPECT_FALSE(resident_settings(*this).live_flags.has(records::option::watch));
}

TEST_F(menu, keeps_the_highlight_in_a_menu_that_has_shrunk) {
    boot_and_install();
    press("Alt-Q", "w", "Esc");
    run("ECHO Picture: KNOT");
    press("Alt-Q", "i");
    // Modes up to 7 include the text modes, so a higher number shows that the picture's graphics
    // mode is on.
    wait_until([&] { return video_mode() > 7; }, "the marked picture");
    press("Esc");
    wait_for("Instant Watch");
    press("Esc");
    run("CLS");
    press("Alt-Q");
    // View Picture is still offered although CLS has removed the name, since nothing has looked at
    // the screen since.
    ASSERT_EQ(items().size(), 9U);
    press("i");
    EXPECT_EQ(items().size(), 8U);
    // The highlight keeps its row, not its item. Instant Watch was index 6 of nine; once View
    // Picture is gone, index 6 of eight is Move Cursor.
    EXPECT_EQ(highlighted(), "Move Cursor");
}

TEST_F(menu, takes_a_typed_name_even_with_messages_off) {
    boot_and_install({}, [](auto& settings) { settings.general_options.clear(records::option::warnings); });
    press("Alt-Q");
    const text_screen with_menu = screen();
    press("k", "Backspace");
    // Two characters more than the field takes: 63 of the 65 are shown.
    type(std::string(65, 'x'));
    EXPECT_TRUE(shows("║File: " + std::string(63, 'x') + "║"));
    // The k moved the highlight to its own item, so Home must bring it back before the screens can
    // be equal.
    press("Esc", "Home");
    EXPECT_EQ(screen(), with_menu);

    press("k");
    type("sun setx");
    press("Backspace");
    // The typed space is dropped and Backspace takes the x, so the cursor stands after "File: "
    // and "sunset", 6 + 6 = 12 columns on.
    EXPECT_EQ(cursor(), screen().locate("File: sunset ").moved(12, 0));
    screenshot("menu_key_in");
    press("Enter");
    wait_for_sample("SUNSET.PCX");
    press("Esc");
    wait_for("Key in file name");
}

TEST_F(menu, keeps_the_watch_and_the_hot_keys_away_while_an_item_runs) {
    boot_and_install({}, [](auto& settings) {
        settings.general_options.set(records::option::auto_view);
        settings.watch_options.int_no = records::poll_method::timer;
        settings.watch_options.rate = 2;
    });
    run("CLS");
    const text_screen underneath = screen();
    press("Alt-Q", "k");
    // A name that the watch would show at once, had it a chance to look.
    bytes line;
    for (const char character : std::string_view("see knot.pcx "))
        line.insert(line.end(), {std::uint8_t(character), 0x07});
    constexpr int row = 20;
    // Written straight into text memory, as character and attribute pairs, because no command can
    // run while the menu waits for keys. Row 20 begins at byte 20 * 80 * 2 = 3200.
    guest().write(linear(0xB800, row * 80 * 2), line);
    wait_ticks(10);
    press("Alt-Q", "Alt-V", "Alt-G");
    EXPECT_EQ(video_mode(), 3);
    EXPECT_TRUE(shows("║File: "));
    EXPECT_FALSE(exists("GRAB0001.LVT"));

    press("Esc");
    EXPECT_TRUE(shows("Key in file name"));
    EXPECT_FALSE(shows("see knot.pcx"));
    press("Esc");
    wait_for_screen(underneath);
    wait_ticks(10);
    EXPECT_EQ(video_mode(), 3);
}

TEST_F(menu, grabs_the_screen_without_itself) {
    boot_and_install();
    const text_screen underneath = screen();
    press("Alt-Q", "g");
    wait_for("Screen grabbed to file");
    press("Esc");
    wait_for_screen(underneath);
    // The file has 16 bytes of header, then 80 * 25 cells of two bytes, which makes 4000.
    EXPECT_EQ(file_text("GRAB0001.LVT").substr(16, 4000), as_text(underneath.cells()));
}

TEST_F(menu, has_help_for_every_part_that_fits_the_screen) {
    boot_and_install();
    const auto read_help = [&](std::string_view key, std::string_view title, const std::string& picture) {
        press(key);
        const cell first_line = wait_for(title);
        const cell last_line = wait_for("Press ESC key to continue...");
        // Finding both left corners, one row above the title and two below the prompt, shows that
        // the box lies wholly within the screen's height.
        EXPECT_EQ(screen().text_at(first_line.moved(-2, -1), 1), "╔") << title;
        EXPECT_EQ(screen().text_at(last_line.moved(-2, 2), 1), "╚") << title;
        screenshot("help_" + picture);
        press("Esc");
        // Without this wait the next call could find the old box, as two calls in a row look for
        // the same title.
        wait_for_absence(title);
    };
    press("Alt-Q");
    read_help("h", "Pop-up menu", "menu");
    read_help("F1", "Pop-up menu", "menu");
    press("m");
    read_help("F1", "Move Cursor", "cursor");
    press("Esc", "f");
    read_help("F1", "File list", "file_list");
    press("k", "Enter");
    wait_for_sample("KNOT.PCX");
    read_help("F1", "Picture viewer", "viewer");
}

TEST_F(menu, waits_until_dos_is_idle) {
    boot();
    strict_dos dos(*this);
    install();
    start("KEYS D");
    press("Alt-Q");
    wait_for("File List");
    press("f");
    wait_for("knot    .pcx");
    // Esc in the file list closes the menu as well, so the a goes to the program underneath, which
    // shows its code, 0061.
    press("Esc", "a");
    wait_for("0061");
    EXPECT_EQ(dos.reentries(), 0);
}

struct graphics_screen {
    hardware parts;
    std::uint8_t mode;
};

std::ostream& operator<<(std::ostream& out, const graphics_screen& each) {
    // This text also becomes part of the test's name and of the screenshots' names, so it must
    // keep to letters, digits and underscores. The cast prints the mode as a number, 19 for 0x13,
    // and not as a character.
    return out << each.parts.adaptor << "_mode_" << int(each.mode);
}

using menu_over_graphics = resident_scenario_for<graphics_screen>;

TEST_P(menu_over_graphics, shows_its_highlight_and_puts_every_pixel_back) {
    boot_and_install(GetParam().parts);
    set_video_mode(GetParam().mode);
    run("DIR");
    const image underneath = pixels();
    const auto before = resources();
    // 480 lines hold 30 rows of 16; the other modes have 25 rows, for instance 350 / 25 = 14 lines
    // each.
    const int cell_height = underneath.height() / (underneath.height() == 480 ? 30 : 25);
    // The same place as in text mode, in pixels: 17 characters from column 17 of row 5.
    const auto first_item = [&] { return pixels().cropped(17 * 8, 5 * cell_height, 17 * 8, cell_height); };

    press("Alt-Q", "Down");
    wait_ticks(2);
    const image plain = first_item().in_black_and_white();
    press("Up");
    screenshot("menu_over_" + testing::PrintToString(GetParam()));
    EXPECT_EQ(difference(first_item().in_black_and_white(), plain), "");

    press("F1");
    wait_for("Pop-up menu");
    press("Esc");
    // The help is read as text, so leaving it has to bring the graphics mode back before the next
    // key is sent.
    wait_for_mode(GetParam().mode);
    wait_for_idle();
    press("f");
    wait_for_idle();
    screenshot("file_list_over_" + testing::PrintToString(GetParam()));
    press("Esc");
    wait_for_picture(underneath);
    wait_for_idle();
    EXPECT_EQ(resources(), before);
}

INSTANTIATE_TEST_SUITE_P(on, menu_over_graphics,
                         testing::Values(graphics_screen{{adaptor::cga, false}, 0x04},
                                         graphics_screen{{adaptor::ega}, 0x10},
                                         graphics_screen{{adaptor::vga, false}, 0x11},
                                         graphics_screen{{adaptor::vga}, 0x13}),
                         testing::PrintToStringParamName());

} // namespace
