/*
 * Works the resident program's pop-up file list with keys and reads the results back from the text
 * screen. A test puts files on drives C and A, boots and installs, then opens the list and presses
 * keys. The helpers find the highlighted entry by its ► mark and the current directory by the
 * colour of the heading. Several tests compare the machine before and after, because the list must
 * give back memory, directories and the screen. The last test repeats one long directory under
 * three memory conditions to see how many names fit.
 */
#include "fixture.h"

namespace {

using namespace rig;
using testing::ElementsAre;

// The cell where ► stands when the top row is highlighted. The name begins one column to the
// right.
constexpr cell list_corner{2, 2};
constexpr int list_rows = 16;

class file_list : public resident_scenario {
protected:
    // Waits until the guest is idle, since the helpers below read the screen at once and would
    // otherwise see a list half drawn.
    void open() {
        press("Alt-Q", "f");
        wait_for_idle();
    }

    // Rows count from 0 at the top of the list, not of the screen: row 3 is screen row 5. The 12
    // cells are 8 for the name and 4 for the dot and extension, padded with spaces.
    std::string entry(int row) { return screen().text_at(list_corner.moved(1, row), 12); }
    int highlighted_row() { return screen().locate("►").row - list_corner.row; }
    std::string highlighted() { return entry(highlighted_row()); }

    // Gives only the names in view, 16 at most, and stops at the first row that begins with a
    // space.
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        for (int row = 0; row < list_rows && entry(row)[0] != ' '; ++row)
            names.push_back(entry(row));
        return names;
    }

    std::string heading() {
        std::string text;
        const text_screen page = screen();
        // The heading has no fixed length, so it is read from the top left corner for as long as
        // the colour lasts. With no heading there, the result is empty.
        for (cell place{0, 0}; page.attribute(place) == 0x4F; ++place.column)
            text += page.text_at(place, 1);
        return text;
    }

    /// Fills a directory with P0000.PCX and so on.
    void put_many(const std::string& directory, int count) {
        // Adding 10000 and dropping the first digit pads with zeros: 7 becomes 10007 and then
        // P0007. This holds for numbers up to 9999, and keeps the names in numerical order when
        // sorted.
        for (int number = 0; number < count; ++number)
            put(directory + "\\P" + std::to_string(10000 + number).substr(1) + ".PCX", "");
    }
};

TEST_F(file_list, browses_and_puts_every_drive_and_directory_back) {
    for (const char* name :
         {"ART\\CAT.PCX", "ART\\DOG.PCC", "ART\\NOTES.TXT", "ART\\OLD.1\\X.LVT", "A:\\SUB\\DEEP\\Y.LVL"})
        put(name, "");
    boot_and_install();
    // Sets the current directory of drive A while C stays the current drive, so both drives have a
    // place of their own to be put back to.
    run("CD A:\\SUB");
    run("CD ART");
    const text_screen underneath = screen();
    open();
    screenshot("file_list");
    // NOTES.TXT is not listed. Directories come first and in capitals, files after them in small
    // letters.
    EXPECT_THAT(entries(), ElementsAre("<root>      ", "<parent>    ", "OLD     .1  ", "cat     .pcx", "dog     .pcc"));
    EXPECT_EQ(highlighted(), "<parent>    ");

    // Each step goes on from the one before. Alt-V on a directory and Ctrl-Q change nothing. On
    // return C is still in OLD.1, while A is entered at SUB again although it was left in DEEP.
    // Home is needed to reach <root>; Enter on <parent> would lead to ART.
    const std::pair<std::string_view, std::string_view> steps[] = {{"o", "C:\\ART"},
                                                                   {"Alt-V", "C:\\ART"},
                                                                   {"Enter", "C:\\ART\\OLD.1"},
                                                                   {"Ctrl-A", "A:\\SUB"},
                                                                   {"d", "A:\\SUB"},
                                                                   {"Enter", "A:\\SUB\\DEEP"},
                                                                   {"Ctrl-Q", "A:\\SUB\\DEEP"},
                                                                   {"Ctrl-C", "C:\\ART\\OLD.1"},
                                                                   {"Home", "C:\\ART\\OLD.1"},
                                                                   {"Enter", "C:\\"},
                                                                   {"Ctrl-A", "A:\\SUB"},
                                                                   {"Enter", "A:\\"}};
    for (const auto& [key, directory] : steps) {
        press(key);
        EXPECT_EQ(heading(), directory) << key;
    }
    EXPECT_THAT(entries(), ElementsAre("SUB         "));

    press("Esc");
    wait_for_screen(underneath);
    // The list was closed while in the root of A, yet both drives must be where the CD commands
    // left them.
    EXPECT_EQ(capture("CD").output, "C:\\ART\r\n");
    run("A:");
    EXPECT_EQ(capture("CD").output, "A:\\SUB\r\n");
}

TEST_F(file_list, pages_through_a_long_directory) {
    put_many("A:", 40);
    boot_and_install();
    open();
    press("Ctrl-A");
    // Key, entry and row after it. A page is 16 entries, and with 40 files the top row can be at
    // most number 24. So PgDn from 17 gives 33 in row 33 - 24 = 9, and the next one stops at the
    // last, 39 in row 15. Going up, 39 and 23 keep row 15, then the top of the list is reached and
    // 7 stands in row 7.
    const std::tuple<std::string_view, std::string_view, int> moves[] = {
        {"Down", "p0001", 1}, {"PgDn", "p0017", 1},  {"PgDn", "p0033", 9}, {"PgDn", "p0039", 15}, {"p", "p0000", 0},
        {"End", "p0039", 15}, {"PgUp", "p0023", 15}, {"PgUp", "p0007", 7}, {"PgUp", "p0000", 0}};
    for (const auto& [key, name, row] : moves) {
        press(key);
        EXPECT_EQ(highlighted(), std::string(name) + "   .pcx") << key;
        EXPECT_EQ(highlighted_row(), row) << key;
    }
}

TEST_F(file_list, describes_views_and_types_files_of_the_browsed_directory) {
    const bytes picture = file_bytes("SPHERES.PCX");
    put("A:\\BALLS.PCX", picture);
    put("A:\\SHOW.LVL", "BALLS\r\n");
    boot_and_install();
    // Runs underneath to receive what the list types; the codes awaited at the end of the test are
    // its output.
    start("KEYS");
    open();
    press("Ctrl-A", "Alt-S");
    wait_for("Limits: 320 x 200 x 256");
    EXPECT_TRUE(shows("File: A:\\BALLS.PCX"));
    EXPECT_FALSE(cursor_visible());
    screenshot("file_list_information");
    press("Space");
    EXPECT_EQ(heading(), "A:\\");

    // Alt-V views BALLS.PCX itself. Down then moves to SHOW.LVL, where Enter shows the same
    // picture because that list names it.
    for (const char* key : {"Alt-V", "Enter"}) {
        const std::string chosen = highlighted();
        press(key);
        wait_for_picture(from_pcx(picture));
        press("Esc");
        wait_for("balls");
        EXPECT_EQ(highlighted(), chosen);
        press("Down");
    }

    press("Alt-D", "Alt-I");
    wait_for("0062 0061 006C 006C 0073 002E 0070 0063 0078");
}

// A grab holds the whole page of video memory behind its header, 4,096 bytes at 80 x 25; the shipped screens hold
// only the 4,000 bytes of their cells.
TEST_F(file_list, describes_and_shows_a_grabbed_text_screen_of_either_length_and_a_list_as_such) {
    const bytes shipped = file_bytes("TEST16.LVT");
    bytes grabbed = shipped;
    // 16 bytes of header and 4,096 of video memory, so the shipped screen grows by 96 zero bytes
    // behind its last cell.
    grabbed.resize(16 + 4096, 0);
    put("A:\\SHIPPED.LVT", shipped);
    put("A:\\GRABBED.LVT", grabbed);
    put("A:\\LIST.LVL", "SHIPPED\r\n");
    boot_and_install();
    open();
    press("Ctrl-A");
    for (const char* name : {"SHIPPED.LVT", "GRABBED.LVT"}) {
        press(std::string(1, char(std::tolower(name[0]))), "Alt-S");
        wait_for("Limits:  80 col x  25 row text");
        EXPECT_TRUE(shows(std::string("File: A:\\") + name));
        if (name[0] == 'S')
            screenshot("file_list_information_on_a_text_screen");
        press("Space", "Alt-V");
        wait_for("Layout test, 16 colors");
        press("Esc");
        // The name of a third file, which neither the viewed screen nor its own entry can be
        // mistaken for, tells that the list is back.
        wait_for("list    .lvl");
    }
    press("l", "Alt-S");
    wait_for("List of names");
    EXPECT_TRUE(shows("File: A:\\LIST.LVL"));
}

TEST_F(file_list, survives_an_empty_drive_and_one_that_is_not_ready) {
    boot();
    strict_dos dos(*this);
    install();
    start("KEYS");
    const auto before = resources();
    open();
    // With no entries on the drive, moving, searching, choosing and typing must all do nothing,
    // and Ctrl-C must still get back to C.
    press("Ctrl-A", "End", "PgDn", "x", "Enter", "Alt-I", "Ctrl-C");
    EXPECT_EQ(heading(), "C:\\");

    dos.set_drive_a_ready(false);
    for (const auto& [code, trouble] : {std::pair<int, std::string>{2, "Drive A is not ready"},
                                        {12, "Drive A holds no disk that DOS can read"},
                                        {7, "Drive A does not contain a DOS formatted disk"}}) {
        dos.set_drive_a_error(code);
        press("Ctrl-A");
        wait_for(trouble);
        screenshot("file_list_drive_error_" + std::to_string(code));
        // DOS's own question must not appear: the list has to catch the drive error itself.
        EXPECT_FALSE(shows("Abort, Retry"));
        press("Esc");
        wait_for_absence(trouble);
        // Esc on the message closes the list as well, so everything must be given back here, and
        // the list is opened anew for the next error.
        EXPECT_EQ(resources(), before);
        open();
    }
    // The first Esc closes the list opened at the end of the loop, the second ends KEYS, so that
    // CD gets a prompt.
    press("Esc", "Esc");
    EXPECT_EQ(capture("CD").output, "C:\\\r\n");
}

// Where the list can keep its names. `last_entry` is what End must reach, and so tells how many
// were kept.
struct room {
    std::string name;
    bool ems;
    bool memory_free;
    std::string last_entry;
};

std::ostream& operator<<(std::ostream& out, const room& each) { return out << each.name; }

// Adds the parameter to the helpers of file_list, whose own tests stay without one.
class file_list_room : public file_list, public testing::WithParamInterface<room> {};

TEST_P(file_list_room, holds_what_fits_and_is_given_back) {
    put_many("A:", 1100);
    // Takes the place of the empty P0000.PCX, so that Enter on the first entry has a picture to
    // show.
    put("A:\\P0000.PCX", file_bytes("SPHERES.PCX"));
    boot_and_install({.ems = GetParam().ems});
    if (!GetParam().memory_free)
        start("KEYS"); // DOS gives a COM program all the memory there is.
    // Taken after KEYS may have started, so that the memory it holds is not counted against the
    // list.
    const auto before = resources();
    open();
    press("Ctrl-A");
    wait_for("p0000");
    press("Enter");
    wait_for_picture(from_pcx(file_bytes("SPHERES.PCX")));
    press("Esc");
    wait_for("p0000");
    // The list has been left for the viewer and for F1 by now, and End must still find all the
    // names that fit.
    press("F1", "Esc", "End");
    EXPECT_EQ(highlighted(), GetParam().last_entry);
    press("Esc");
    EXPECT_EQ(resources(), before);
}

// Names count from 0, so p1022 means that 1,023 of the 1,100 fit in an EMS page and p0126 that 127
// fit in the list's own area. The DOS block holds them all.
INSTANTIATE_TEST_SUITE_P(in, file_list_room,
                         testing::Values(room{"an_ems_page", true, true, "p1022   .pcx"},
                                         room{"a_dos_block", false, true, "p1099   .pcx"},
                                         room{"its_own_area", false, false, "p0126   .pcx"}),
                         testing::PrintToStringParamName());

} // namespace
