/*
 * Checks that whatever a foreground program had on the screen comes back after the resident
 * program has drawn over it. The shared fixture boots one situation of adaptor, memory and video
 * mode, leaves a program running in it, and most suites then paint something, go through the menu
 * to a picture and back, and compare. Pixels alone do not show all of the state, so tests also
 * compare BIOS data, raw video memory, EMS pages and left-over temporary files. The suites are
 * mainly aliases of that one fixture, each with its own list of situations.
 */
#include "fixture.h"

#include "rig/bios_data.h"

#include <optional>

namespace {

using namespace rig;

// A chequerboard of 4 by 4 squares: (0,0) is black, (4,0) white and (4,4) black again.
const image cat(64, 40, [](int x, int y) { return (x ^ y) & 4 ? white : black; });

// One machine set-up to test. The name becomes part of the test's name, so only letters, digits
// and underscores will do.
struct situation {
    std::string name;
    rig::adaptor adaptor;
    bool ems;
    std::uint8_t mode;
    bool small_font = false;
    /// The program runs on drive A, which can be written no more, so no temporary file can be made.
    bool write_protected = false;
};

class screen_underneath : public resident_scenario_for<situation> {
protected:
    // The order matters: before_install() needs a booted machine and must come before the resident
    // program, drive A takes its copy of the picture before it is protected, and the small font
    // follows the mode, as setting a mode loads the default font again.
    void SetUp() override {
        put("CAT.PCX", to_pcx(cat));
        put("ART\\DOG.PCX", "");
        boot({.adaptor = GetParam().adaptor, .ems = GetParam().ems});
        before_install();
        // With the watch off, nothing marks or shows a name on its own while screens are compared.
        install([](auto& settings) { settings.general_options.clear(records::option::watch); });
        if (GetParam().write_protected) {
            put("A:\\CAT.PCX", to_pcx(cat));
            run("A:");
            dos->set_drive_a_write_protected(true);
        }
        start("KEYS");
        set_video_mode(GetParam().mode);
        if (GetParam().small_font)
            use_small_font();
    }

    // Runs between boot and install. An override must still fill dos if one of its situations is
    // write protected, because SetUp() uses it without a check.
    virtual void before_install() {
        if (GetParam().write_protected)
            dos.emplace(*this);
    }

    void video_call(const registers& input) { guest().interrupt(0x10, input); }

    // Keys in the name of the picture, checks that the screen did change, and goes back with one
    // Esc for the picture and one for the menu. It returns only once the former pixels are shown
    // again.
    void view_through_the_menu() {
        const image before = pixels();
        press("Alt-Q", "k");
        type("cat\n");
        wait_for_idle();
        EXPECT_NE(difference(pixels(), before), "");
        press("Esc", "Esc");
        if (GetParam().write_protected) {
            // With no file for the end of the page, the page has taken the mouse driver's room. The driver keeps what
            // the picture's video mode left it, and its pointer is shown again.
            guest().interrupt(0x33, {.ax = 2});
        }
        wait_for_picture(before);
    }

    // Empty unless the situation is write protected; it can only be made once the machine has
    // booted.
    std::optional<strict_dos> dos;
};

using text_underneath = screen_underneath;

TEST_P(text_underneath, comes_back_with_its_rows_page_cursor_and_colours) {
    const bool has_pages = GetParam().adaptor != adaptor::hercules;
    // The page number sits in the high byte, where the BIOS expects it in BH; the call below
    // shifts it down to AL. Hercules has a single text page, hence 0.
    const std::uint16_t page = has_pages ? 0x0100 : 0;
    video_call({.ax = std::uint16_t(0x0500 | page >> 8)});
    // Fills the page with yellow on blue. cells() has two bytes for each place, so half its size
    // is the number of characters.
    video_call(
        {.ax = 0x0900 | '#', .bx = std::uint16_t(page | 0x1E), .cx = std::uint16_t(screen().cells().size() / 2)});
    // Cursor to row 20, column 7, then hidden by bit 5 of its start line, then blinking swapped
    // for bright backgrounds. None of these is a default that a plain mode change would restore.
    video_call({.ax = 0x0200, .bx = page, .dx = 0x1407});
    video_call({.ax = 0x0100, .cx = 0x2000});
    video_call({.ax = 0x1003, .bx = 0});
    if (GetParam().adaptor == adaptor::vga) {
        // Changes both colours of the text written above: attribute 0x1E has foreground 14, whose
        // palette register gets 5, and background 1, whose DAC entry gets a new red, green and
        // blue.
        video_call({.ax = 0x1000, .bx = 0x050E});
        video_call({.ax = 0x1010, .bx = 1, .cx = 0x2010, .dx = 0x3000});
    }
    click(); // a press that the program has yet to ask the mouse driver for
    wait_ticks(2);
    const text_screen before = screen();
    // What the text does not tell: bit 5 of the byte at 40:65 is the BIOS's copy of the blink
    // setting.
    const auto bios_state = [&] {
        return std::tuple(video_mode(), cursor(), cursor_shape(), guest().peek<std::uint8_t>(bios_data::active_page),
                          guest().peek<std::uint8_t>(linear(0x40, 0x65)) & 0x20);
    };
    const auto state = bios_state();

    view_through_the_menu();
    if (GetParam().write_protected) {
        EXPECT_GT(dos->critical_errors(), 0) << "the temporary file was not tried";
        EXPECT_FALSE(exists("A:\\LV$$.TMP"));
    } else {
        // The driver's count goes back to zero when it is read, so 1 means that the menu neither
        // lost the press nor took it for itself.
        EXPECT_EQ(guest().interrupt(0x33, {.ax = 5}).bx, 1) << "presses of the left button";
    }
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(bios_state(), state);
}

// An alias gives the same fixture a suite name of its own, and with it this separate list. The
// small font is 8 lines high: 350 / 8 gives 43 rows on EGA and 400 / 8 gives 50 on VGA.
INSTANTIATE_TEST_SUITE_P(on, text_underneath,
                         testing::Values(situation{"hercules", adaptor::hercules, true, 7},
                                         situation{"cga_40_columns", adaptor::cga, false, 1},
                                         situation{"ega_43_rows", adaptor::ega, true, 3, true},
                                         situation{"vga_50_rows", adaptor::vga, false, 3, true},
                                         situation{"vga_50_rows_write_protected", adaptor::vga, false, 3, true, true}),
                         [](const auto& instance) { return instance.param.name; });

// A program that sets up 132 columns by itself, and tells the BIOS so, has a page larger than a conventional buffer.
class wide_text_underneath : public screen_underneath {
protected:
    static constexpr std::uint8_t columns = 132, rows = 44;
    // 2 * 132 * 44 = 11616 bytes, against 4000 for 80 by 25 and 8000 for 80 by 50.
    static constexpr std::size_t page_bytes = 2 * columns * rows;

    // Starts with the largest room a 32-bit number can state; a test cuts it down later with
    // set_room().
    void before_install() override { disk.emplace(*this, 0xFFFFFFFF); }

    /// Each row has a letter and a colour of its own, and the first word is the name of a picture.
    bytes show_wide_page() {
        // Only the BIOS's variables change, the adaptor stays in mode 3. That is why these tests
        // compare memory and not the visible screen. The BIOS keeps the number of the last row, so
        // 44 rows are stored as 43.
        guest().poke(bios_data::columns, columns);
        guest().poke(bios_data::last_row, std::uint8_t(rows - 1));
        guest().poke(bios_data::page_size, std::uint16_t(page_bytes));
        bytes page;
        // Row 26 has the letter A again, but colour 27 where row 0 has 1, so a row put back in the
        // wrong place is noticed.
        for (std::size_t cell = 0; cell < columns * rows; ++cell)
            page.insert(page.end(), {std::uint8_t('A' + cell / columns % 26), std::uint8_t(cell / columns + 1)});
        for (std::size_t letter = 0; letter < 4; ++letter)
            page[2 * letter] = "cat "[letter];
        guest().write(linear(0xB800), page);
        // Row 0, column 1 lies within the word "cat", the name that Alt-V is to show.
        video_call({.ax = 0x0200, .dx = 0x0001});
        wait_ticks(2);
        return page;
    }

    bytes shown_page() { return guest().read(linear(0xB800), page_bytes); }

    std::optional<full_disk> disk;
};

TEST_P(wide_text_underneath, comes_back_whole_after_a_view) {
    const bytes page = show_wide_page();
    press("Alt-V");
    wait_for_idle();
    EXPECT_NE(video_mode(), 3);
    press("Esc");
    rig::wait_until([&] { return video_mode() == 3; }, "the text mode");
    wait_for_idle();
    EXPECT_EQ(shown_page(), page);
    EXPECT_FALSE(exists("LV$$.TMP"));
}

INSTANTIATE_TEST_SUITE_P(on, wide_text_underneath,
                         testing::Values(situation{"vga", adaptor::vga, false, 3},
                                         situation{"vga_ems", adaptor::vga, true, 3}),
                         [](const auto& instance) { return instance.param.name; });

using wide_text_on_a_full_disk = wide_text_underneath;

// Without EMS the end of the page has nowhere to go, so nothing may draw over it.
TEST_P(wide_text_on_a_full_disk, refuses_a_view_and_the_menu_with_the_error_sound) {
    constexpr std::uint16_t timer_control = 0x43, speaker_channel = 0x42;
    constexpr std::uint8_t speaker_one_shot = 0xB0, speaker_status = 0xE8, square_wave = 3;
    // 0xE8 is the timer's read-back command for the status of channel 2 alone; bits 1 to 3 of the
    // status are the channel's mode.
    const auto speaker_mode = [&] {
        guest().write_port(timer_control, speaker_status);
        return guest().read_port(speaker_channel) >> 1 & 7;
    };
    const bytes page = show_wide_page();
    // Only now, since installing and showing the page come first.
    disk->set_room(0);
    for (const char* key : {"Alt-V", "Alt-Q"}) {
        // Puts the channel into mode 0 before each key, so that a square wave found afterwards
        // comes from this key. The channel keeps its mode after the sound has ended, so it can be
        // read late.
        guest().write_port(timer_control, speaker_one_shot);
        ASSERT_NE(speaker_mode(), square_wave);
        press(key);
        wait_for_idle();
        EXPECT_EQ(speaker_mode(), square_wave) << key;
        EXPECT_EQ(video_mode(), 3) << key;
        EXPECT_EQ(shown_page(), page) << key;
    }
    EXPECT_FALSE(exists("LV$$.TMP"));
}

INSTANTIATE_TEST_SUITE_P(on, wide_text_on_a_full_disk, testing::Values(situation{"vga", adaptor::vga, false, 3}),
                         [](const auto& instance) { return instance.param.name; });

using graphics_underneath = screen_underneath;

TEST_P(graphics_underneath, comes_back_with_its_pixels_and_palette) {
    video_call({.ax = 0x0900 | '#', .bx = 3, .cx = 300});
    if (GetParam().adaptor == adaptor::vga)
        video_call({.ax = 0x1010, .bx = 3, .cx = 0x2010, .dx = 0x3000});
    wait_ticks(2);
    // EMS pages taken to save the screen must be given back; without EMS both counts are 0 and the
    // comparison holds by itself.
    const int free_pages = GetParam().ems ? free_ems_pages() : 0;

    view_through_the_menu();
    EXPECT_EQ(video_mode(), GetParam().mode);
    EXPECT_FALSE(exists("LV$$.TMP"));
    EXPECT_EQ(GetParam().ems ? free_ems_pages() : 0, free_pages);
}

INSTANTIATE_TEST_SUITE_P(on, graphics_underneath,
                         testing::Values(situation{"cga", adaptor::cga, false, 0x04},
                                         situation{"ega", adaptor::ega, true, 0x10},
                                         situation{"vga_16_colours", adaptor::vga, false, 0x12},
                                         situation{"vga_256_colours", adaptor::vga, true, 0x13}),
                         [](const auto& instance) { return instance.param.name; });

using graphics_pages = screen_underneath;

TEST_P(graphics_pages, outlast_the_menu_and_a_change_of_directory) {
    const auto show_page = [&](std::uint16_t page) {
        video_call({.ax = std::uint16_t(0x0500 | page)});
        wait_ticks(2);
        return pixels();
    };
    // Two pages that differ in character, colour and length: BH chooses the page and BL the
    // colour.
    video_call({.ax = 0x0900 | '#', .bx = 0x0002, .cx = 500});
    video_call({.ax = 0x0900 | '*', .bx = 0x0103, .cx = 300});
    const image first = show_page(0);
    // Page 1 stays the visible one, so the menu opens over it and page 0 is hidden. Both have to
    // survive.
    const image second = show_page(1);

    press("Alt-Q", "f", "Enter", "Esc");
    wait_for_picture(second);
    EXPECT_EQ(difference(show_page(0), first), "");
}

INSTANTIATE_TEST_SUITE_P(on, graphics_pages, testing::Values(situation{"vga", adaptor::vga, false, 0x0E}),
                         [](const auto& instance) { return instance.param.name; });

using unlisted_mode = screen_underneath;

TEST_P(unlisted_mode, is_left_alone_by_every_hot_key) {
    video_call({.ax = 0x0900 | '#', .bx = 0x0002, .cx = 500});
    wait_ticks(2);
    const image before = pixels();
    // No Esc follows, so a picture, menu or message opened by one of the keys would still be there
    // to spoil the comparison.
    press("Alt-V", "Alt-Q", "Alt-G");
    wait_for_idle();
    EXPECT_EQ(difference(pixels(), before), "");
}

INSTANTIATE_TEST_SUITE_P(on, unlisted_mode, testing::Values(situation{"cga", adaptor::cga, true, 0x05}),
                         [](const auto& instance) { return instance.param.name; });

using hercules_graphics = screen_underneath;

TEST_P(hercules_graphics, come_back_though_the_bios_knows_nothing_of_them) {
    constexpr std::uint8_t timing[] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03};
    // Graphics must be allowed at this port before the mode port below can switch to them. The
    // index in the loop is the number of the CRT controller's register, so the table's order
    // counts.
    guest().write_port(0x3BF, 0x01);
    for (std::uint8_t index = 0; index < std::size(timing); ++index) {
        guest().write_port(0x3B4, index);
        guest().write_port(0x3B5, timing[index]);
    }
    guest().write_port(0x3B8, 0x0A);
    // Offset 0x2000 of the adaptor's memory lies far beyond the 4000 bytes of a text page, so
    // saving only the text would lose it.
    guest().write(linear(0xB200), bytes(3000, 0x5A));
    wait_ticks(3);

    view_through_the_menu();
    // The ports were set behind the BIOS's back, so its mode was 7 all along and must still be.
    EXPECT_EQ(video_mode(), 7);
}

INSTANTIATE_TEST_SUITE_P(on, hercules_graphics, testing::Values(situation{"hercules", adaptor::hercules, true, 7}),
                         [](const auto& instance) { return instance.param.name; });

} // namespace
