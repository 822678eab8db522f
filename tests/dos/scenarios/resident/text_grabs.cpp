/*
 * Covers text screens grabbed to files, shown again by the main program, and the help texts read
 * from the message file. Grabs are checked three ways: the bytes on disk, the message box, and the
 * screen the viewer rebuilds from the file. Files made by hand stand in for cases the program
 * would not write itself, such as a huge page or an oddly marked help entry.
 */
#include "fixture.h"

namespace {

using namespace rig;
using text_grab = resident_scenario;

constexpr std::size_t header_size = 16;

TEST_F(text_grab, writes_the_page_to_the_next_free_name_and_shows_it_again) {
    put("SHOTS\\GRAB0001.LVT", "taken");
    boot_and_install({}, [](auto& settings) { settings.grab_dir = "SHOTS"; });
    start("KEYS");
    use_small_font();
    press("a");
    const text_screen grabbed = screen();
    const cell place = cursor();
    press("Alt-G");
    wait_for("Screen grabbed to file");
    EXPECT_TRUE(shows("SHOTS\\GRAB0002.LVT"));
    screenshot("text_grab");
    // KEYS shows the keys it gets, so equal screens also prove that the x did not reach it.
    press("x", "Esc");
    EXPECT_EQ(screen(), grabbed);

    const bytes file = file_bytes("SHOTS\\GRAB0002.LVT");
    // Bytes 10 and 14 start little-endian words that hold 1 minus the size: 0xFFB1 is -79 for 80
    // columns, 0xFFCF is -49 for 50 rows. The cursor's column and row are at 4 and 6.
    EXPECT_EQ(bytes(file.begin(), file.begin() + header_size),
              (bytes{2, 2, 0xB5, 1, std::uint8_t(place.column), 0, std::uint8_t(place.row), 0, 0, 0, 0xB1, 0xFF, 0, 0,
                     0xCF, 0xFF}));

    press("Esc");
    // Back to 25 rows, so the 50 seen next must come from the file.
    set_video_mode(3);
    start("LVMAIN /View SHOTS\\GRAB0002.LVT");
    wait_for_screen(grabbed);
    EXPECT_EQ(cursor(), place);
    press("Esc");
    wait_for_exit();
    EXPECT_EQ(screen().rows(), 25);
}

TEST_F(text_grab, on_a_full_disk_is_reported_and_leaves_no_file) {
    boot();
    full_disk disk(*this, 1'000'000);
    install();
    // Less than the 4016 bytes of a grab, and set only after the installation.
    disk.set_room(100);
    press("Alt-G");
    wait_for("Error creating grab file");
    EXPECT_FALSE(exists("GRAB0001.LVT"));
}

TEST_F(text_grab, on_forty_columns_keeps_the_end_of_a_long_path_in_the_box) {
    put("PICTURES\\HOLIDAYS\\SUMMER\\NOTES.TXT", "");
    boot_and_install({}, [](auto& settings) { settings.grab_dir = "C:\\PICTURES\\HOLIDAYS\\SUMMER"; });
    set_video_mode(1);
    press("Alt-G");
    wait_for("Screen grabbed to file");
    screenshot("text_grab_on_forty_columns");
    // The full path has 40 characters, as many as the screen has columns, so its start must give
    // way to the frame.
    EXPECT_THAT(screen().line_with("GRAB0001.LVT"), testing::EndsWith("\\SUMMER\\GRAB0001.LVT ║"));
    press("Esc");
    EXPECT_TRUE(exists("PICTURES\\HOLIDAYS\\SUMMER\\GRAB0001.LVT"));
}

TEST_F(text_grab, of_any_size_is_cut_to_the_screen) {
    constexpr int columns = 200;
    // The header claims 200 columns (0xFF39 is -199) and 32768 rows (0x8001 is -32767), far more
    // than the 300 rows that follow.
    bytes file{2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 257 - columns, 0xFF, 0, 0, 0x01, 0x80};
    for (int row = 0; row < 300; ++row)
        for (int column = 0; column < columns; ++column)
            file.insert(file.end(), {std::uint8_t('A' + row % 26), 0x07});
    put("HUGE.LVT", file);
    boot_and_install();
    start("LVMAIN /View HUGE.LVT");
    wait_for(std::string(80, 'Z'));
    // Row 49 is the last of 50 and holds X, as 49 % 26 = 23.
    EXPECT_EQ(screen().line(49), std::string(80, 'A' + 49 % 26));
    press("Esc");
    EXPECT_EQ(wait_for_exit(), 0);
}

using help_file = resident_scenario;

TEST_F(help_file, gives_an_entry_its_place_or_says_what_is_missing) {
    // The first entry's mark differs in case and in its fourth character and must be passed over.
    // Text behind the right mark is ignored, and the next mark ends the entry.
    put("LVTSR.HLP", "~hm(!#\r\nwrong\r\n~HM@!# ignored\r\nfirst\r\n\r\nthird\r\n~VE(!#\r\nnext\r\n");
    boot_and_install();
    press("Alt-Q", "h");
    EXPECT_EQ(wait_for("first"), (cell{2, 4}));
    EXPECT_EQ(screen().text_at({1, 6}, 33), "║third                          ║");
    // Three lines of text from row 4, an empty row, then the prompt in row 8.
    EXPECT_EQ(screen().locate("Press ESC key to continue..."), (cell{3, 8}));
    EXPECT_EQ(screen().text_at({1, 10}, 2), "╚═");

    press("Esc", "f", "F1");
    wait_for("Message ID 'SH' not found in file");
    press("Esc", "Esc");
    // Nothing is installed again, so the error shows that the file is opened when help is asked
    // for.
    run("DEL LVTSR.HLP");
    press("Alt-Q", "F1");
    wait_for("Error accessing message file");
    EXPECT_TRUE(shows("C:\\LVTSR.HLP"));
}

} // namespace
