#include "fixture.h"

#include "rig/bios_data.h"

namespace {

using namespace rig;

const image cat(64, 40, [](int x, int y) { return (x ^ y) & 4 ? white : black; });

struct situation {
    std::string name;
    rig::adaptor adaptor;
    bool ems;
    std::uint8_t mode;
    bool small_font = false;
};

class screen_underneath : public resident_scenario_for<situation> {
protected:
    void SetUp() override {
        put("CAT.PCX", to_pcx(cat));
        put("ART\\DOG.PCX", "");
        boot_and_install({.adaptor = GetParam().adaptor, .ems = GetParam().ems},
                         [](auto& settings) { settings.general_options.clear(records::option::watch); });
        start("KEYS");
        set_video_mode(GetParam().mode);
        if (GetParam().small_font)
            use_small_font();
    }

    void video_call(const registers& input) { guest().interrupt(0x10, input); }

    void view_through_the_menu() {
        const image before = pixels();
        press("Alt-Q", "k");
        type("cat\n");
        wait_for_idle();
        EXPECT_NE(difference(pixels(), before), "");
        press("Esc", "Esc");
        wait_for_picture(before);
    }
};

using text_underneath = screen_underneath;

TEST_P(text_underneath, comes_back_with_its_rows_page_cursor_and_colours) {
    const bool has_pages = GetParam().adaptor != adaptor::hercules;
    const std::uint16_t page = has_pages ? 0x0100 : 0;
    video_call({.ax = std::uint16_t(0x0500 | page >> 8)});
    video_call(
        {.ax = 0x0900 | '#', .bx = std::uint16_t(page | 0x1E), .cx = std::uint16_t(screen().cells().size() / 2)});
    video_call({.ax = 0x0200, .bx = page, .dx = 0x1407});
    video_call({.ax = 0x0100, .cx = 0x2000});
    video_call({.ax = 0x1003, .bx = 0});
    if (GetParam().adaptor == adaptor::vga) {
        video_call({.ax = 0x1000, .bx = 0x050E});
        video_call({.ax = 0x1010, .bx = 1, .cx = 0x2010, .dx = 0x3000});
    }
    wait_ticks(2);
    const text_screen before = screen();
    const auto bios_state = [&] {
        return std::tuple(video_mode(), cursor(), cursor_shape(), guest().peek<std::uint8_t>(bios_data::active_page),
                          guest().peek<std::uint8_t>(linear(0x40, 0x65)) & 0x20);
    };
    const auto state = bios_state();

    view_through_the_menu();
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(bios_state(), state);
}

INSTANTIATE_TEST_SUITE_P(on, text_underneath,
                         testing::Values(situation{"hercules", adaptor::hercules, true, 7},
                                         situation{"cga_40_columns", adaptor::cga, false, 1},
                                         situation{"ega_43_rows", adaptor::ega, true, 3, true},
                                         situation{"vga_50_rows", adaptor::vga, false, 3, true}),
                         [](const auto& instance) { return instance.param.name; });

using wide_text_underneath = screen_underneath;

// A program that sets up 132 columns by itself, and tells the BIOS so, has a page larger than a conventional buffer.
TEST_P(wide_text_underneath, comes_back_whole_after_a_view) {
    constexpr std::uint8_t columns = 132, rows = 44;
    constexpr std::size_t page_bytes = 2 * columns * rows;
    guest().poke(bios_data::columns, columns);
    guest().poke(bios_data::last_row, std::uint8_t(rows - 1));
    guest().poke(bios_data::page_size, std::uint16_t(page_bytes));
    bytes page;
    for (std::size_t cell = 0; cell < columns * rows; ++cell)
        page.insert(page.end(), {std::uint8_t('A' + cell / columns % 26), std::uint8_t(cell / columns + 1)});
    for (std::size_t letter = 0; letter < 4; ++letter)
        page[2 * letter] = "cat "[letter];
    guest().write(linear(0xB800), page);
    video_call({.ax = 0x0200, .dx = 0x0001});
    wait_ticks(2);

    press("Alt-V");
    wait_for_idle();
    EXPECT_NE(video_mode(), 3);
    press("Esc");
    rig::wait_until([&] { return video_mode() == 3; }, "the text mode");
    wait_for_idle();
    EXPECT_EQ(guest().read(linear(0xB800), page_bytes), page);
    EXPECT_FALSE(exists("LV$$.TMP"));
}

INSTANTIATE_TEST_SUITE_P(on, wide_text_underneath,
                         testing::Values(situation{"vga", adaptor::vga, false, 3},
                                         situation{"vga_ems", adaptor::vga, true, 3}),
                         [](const auto& instance) { return instance.param.name; });

using graphics_underneath = screen_underneath;

TEST_P(graphics_underneath, comes_back_with_its_pixels_and_palette) {
    video_call({.ax = 0x0900 | '#', .bx = 3, .cx = 300});
    if (GetParam().adaptor == adaptor::vga)
        video_call({.ax = 0x1010, .bx = 3, .cx = 0x2010, .dx = 0x3000});
    wait_ticks(2);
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
    video_call({.ax = 0x0900 | '#', .bx = 0x0002, .cx = 500});
    video_call({.ax = 0x0900 | '*', .bx = 0x0103, .cx = 300});
    const image first = show_page(0);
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
    press("Alt-V", "Alt-Q", "Alt-G");
    wait_for_idle();
    EXPECT_EQ(difference(pixels(), before), "");
}

INSTANTIATE_TEST_SUITE_P(on, unlisted_mode, testing::Values(situation{"cga", adaptor::cga, true, 0x05}),
                         [](const auto& instance) { return instance.param.name; });

using hercules_graphics = screen_underneath;

TEST_P(hercules_graphics, come_back_though_the_bios_knows_nothing_of_them) {
    constexpr std::uint8_t timing[] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03};
    guest().write_port(0x3BF, 0x01);
    for (std::uint8_t index = 0; index < std::size(timing); ++index) {
        guest().write_port(0x3B4, index);
        guest().write_port(0x3B5, timing[index]);
    }
    guest().write_port(0x3B8, 0x0A);
    guest().write(linear(0xB200), bytes(3000, 0x5A));
    wait_ticks(3);

    view_through_the_menu();
    EXPECT_EQ(video_mode(), 7);
}

INSTANTIATE_TEST_SUITE_P(on, hercules_graphics, testing::Values(situation{"hercules", adaptor::hercules, true, 7}),
                         [](const auto& instance) { return instance.param.name; });

} // namespace
