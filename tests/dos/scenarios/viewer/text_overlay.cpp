// The interrupted program's text over a picture.

#include "fixture.h"

namespace {

using namespace rig;
using records::text_placement;

// Each test of `overlay_by` runs once for either writer, and both must give the same pixels.
enum class writer { bios, fast_text };

std::ostream& operator<<(std::ostream& out, writer which) { return out << (which == writer::bios ? "bios" : "fast"); }

/// The picture is one colour, and lies in the middle of a 640 by 480 screen.
class overlay_by : public viewer_scenario_for<writer> {
protected:
    static constexpr int paper = 1;
    // The offsets centre the picture: (640 - 320) / 2 is 160 and (480 - 200) / 2 is 140.
    image background = empty_vga_screen.overlaid(image(320, 200, standard_colour(paper)), 160, 140);

    /// Shows two full blocks at `place`. They stand at column 5 of row 20 on the text screen, between shades.
    void view_blocks_at(
        cell place, const layout_change& more = [](records::mode_options&) {}) {
        // The picture carries the sixteen standard colours in their own order, so a colour
        // combined with the paper by exclusive or can be looked up directly: 8 ^ 1 must appear as
        // standard colour 9.
        std::vector<colour> palette;
        for (int i = 0; i < 16; ++i)
            palette.push_back(standard_colour(i));
        put("CAT.PCX", to_pcx(image(320, 200, standard_colour(paper)), {"-planes=4"}, palette));
        boot_and_install({}, [&](records::settings_body& settings) {
            settings.driver_options.set(records::driver::fast_text, GetParam() == writer::fast_text);
            in_all_layouts([&](records::mode_options& layout) {
                layout.text_select.options.clear(records::text_select_option::hidden);
                // Rows count from the top, so the box starts at row 10. That leaves out the
                // command lines above and still takes in row 20.
                layout.text_select.box.upper_right.y = 10;
                // A `cell` gives its column first, but this point is filled with the row first.
                layout.text_display.point = {std::int8_t(place.row), std::int8_t(place.column)};
                more(layout);
            })(settings);
        });
        run("CLS");
        run("ECHO Picture: CAT");
        // The four cells start at column 4: a shade, two full blocks and another shade. The blocks
        // have different attributes, 0x07 and 0x4E, yet both are expected in the one colour of the
        // layout.
        guest().write(linear(0xB800, (20 * 80 + 4) * 2), {0xB0, 0x17, 0xDB, 0x07, 0xDB, 0x4E, 0xB2, 0x17});
        wait_ticks(3);
        press("Alt-V");
    }

    // Both blocks together are 16 pixels wide, and the row is scaled by the height of the font.
    // Row 20 thus starts at 160, 280 or 320 for heights of 8, 14 and 16, which is inside the
    // picture each time.
    void expect_blocks(cell place, int colour, int height = 8) {
        expect_pixels(
            background.overlaid(image(16, height, standard_colour(colour)), place.column * 8, place.row * height));
    }
};

TEST_P(overlay_by, changes_colour_font_and_write_mode_over_the_picture) {
    constexpr cell place{30, 20};
    view_blocks_at(place);
    expect_blocks(place, 7);
    press("C");
    expect_blocks(place, 8);
    press("X");
    expect_blocks(place, 8 ^ paper);
    press("C", "C", "F");
    expect_blocks(place, 10 ^ paper, 14);
    // While the text is hidden, C must not advance the colour: it is still 10 when the text
    // returns below. F goes from 14 on to 16, and then round to 8 again.
    press("T", "C");
    expect_pixels(background);
    press("T", "X", "F");
    expect_blocks(place, 10, 16);
    press("F", "Right");
    expect_blocks(place, 10);
    press("T");
    expect_pixels(background);
}

TEST_P(overlay_by, is_moved_beside_the_picture_and_kept_in_the_layout) {
    view_blocks_at({0, 0});
    press("T");
    expect_pixels(background);
    // Right moves the text by one column, and Down, after the plus, by two rows, which makes {1,
    // 2}.
    press("T", "L", "Right", "+", "Down", "Enter", "C");
    expect_blocks({1, 2}, 8);
    press("F3", "Alt-V");
    expect_blocks({1, 2}, 8);
}

TEST_P(overlay_by, is_chosen_by_attribute_and_placed_relative_to_its_cells) {
    // The shades have attribute 0x17 and are left out by the mask. The blocks move from column 5,
    // row 20 by {2, -3} to {7, 17}.
    view_blocks_at({2, -3}, [](records::mode_options& layout) {
        layout.text_display.options = text_placement::relative;
        layout.text_select.atr.not_mask = 0xFF;
        layout.text_select.atr.not_value = 0x17;
    });
    expect_blocks({7, 17}, 7);
}

TEST_P(overlay_by, is_anchored_at_its_lower_right_cell) {
    // With an 8 by 8 font the screen has 80 by 60 cells, so {79, 59} is the last one. The right
    // block lands there and the left one at column 78.
    view_blocks_at({79, 59}, [](records::mode_options& layout) {
        layout.text_display.options = {text_placement::absolute, text_placement::lower, text_placement::right};
    });
    expect_blocks({78, 59}, 7);
}

TEST_P(overlay_by, loses_only_the_cells_beyond_the_left_edge) {
    // The right block is anchored at column 0, so the left one would fall at column -1. It must
    // vanish without taking its neighbour along or turning up elsewhere.
    view_blocks_at({0, 0}, [](records::mode_options& layout) {
        layout.text_display.options = {text_placement::absolute, text_placement::lower, text_placement::right};
    });
    expect_pixels(background.overlaid(image(8, 8, standard_colour(7)), 0, 0));
}

RUN_ON_ADAPTORS(overlay_by, writer::bios, writer::fast_text);

using overlay = viewer_scenario;

TEST_F(overlay, is_cut_short_by_a_key_and_finished_by_t) {
    put("CAT.PCX", to_pcx(image(720, 348)));
    // The low speed makes the drawing last long enough for a key to interrupt it.
    boot_and_install({.adaptor = adaptor::hercules, .cycles = 2000},
                     in_all_layouts([](records::mode_options& layout) { layout.text_select.box.upper_right.y = 5; }));
    run("CLS");
    run("ECHO Picture: CAT");
    // Twenty rows are filled from row 5, where the box begins, so 640 by 160 pixels of text are
    // expected at the top left.
    guest().write(linear(0xB000, 5 * 80 * 2), bytes(20 * 80 * 2, 0xDB));
    wait_ticks(3);
    press("Alt-V");
    wait_for_idle();
    press_at_once("T");
    wait_until([&] { return pixels().at(0, 0) != black; }, "the first row");
    press_at_once("Space"); // no command, but for the click
    wait_ticks(10);
    // Ten ticks later the last row of text is still missing, so the key has stopped the drawing
    // and not just delayed it.
    EXPECT_EQ(pixels().at(0, 159), black);
    press("T");
    wait_until([&] { return pixels().at(639, 159) != black; }, "the last row");
    expect_pixels(image(720, 348).overlaid(image(640, 160, white), 0, 0));
}

// A page of 132 by 44 cells is larger than the screen buffer, which memory that is not ours follows.
TEST_F(overlay, of_a_page_larger_than_the_screen_buffer_shows_what_was_kept_and_no_more) {
    constexpr int columns = 132;
    constexpr int rows = 44;
    constexpr std::size_t row_bytes = columns * 2;
    constexpr std::size_t kept_bytes = 8288;
    put("CAT.PCX", to_pcx(image(64, 8, white)));
    // Without EMS, what the screen buffer cannot take has to go to a file.
    boot_and_install({.adaptor = adaptor::tseng, .ems = false}, in_all_layouts([](records::mode_options& layout) {
                         layout.text_select.options.clear(records::text_select_option::hidden);
                         layout.text_select.box = {{0, rows - 1}, {columns - 1, 0}};
                         layout.text_display.options = text_placement::relative;
                         layout.text_display.point = {0, 0};
                         layout.text_display.font = records::text_font::rom_8x8;
                     }));
    set_video_mode(0x22);
    // Taken before the program starts, for comparison at the end, so that nothing it claimed may
    // stay behind.
    const auto held = resources();
    const auto cells = [](char character, std::size_t count) {
        bytes run;
        for (std::size_t i = 0; i < count; ++i)
            run.insert(run.end(), {std::uint8_t(character), 0x07});
        return run;
    };
    bytes page;
    // Neighbouring rows get different letters, so a row restored to the wrong place shows up.
    for (int row = 0; row < rows; ++row)
        std::ranges::copy(cells(char('A' + row % 26), columns), std::back_inserter(page));
    guest().write(linear(0xB800), page);

    start("LVMAIN /View CAT.PCX");
    wait_until([&] { return video_mode() != 0x22; }, "a picture");
    wait_for_idle();
    // A row takes 264 bytes, and 8288 / 264 is 31, so row 31 is kept in part and row 32 is the
    // first with nothing kept. From pixel row 256 down the screen must be black.
    constexpr int first_unkept_row = kept_bytes / row_bytes + 1;
    EXPECT_EQ(pixels().cropped(0, first_unkept_row * 8, 640, 480 - first_unkept_row * 8),
              image(640, 480 - first_unkept_row * 8));
    press("Esc");
    wait_for_exit();

    // The command and the prompt have taken the first rows since.
    const bytes shown = guest().read(linear(0xB800), page.size());
    const auto kept_from = page.begin() + 3 * row_bytes;
    EXPECT_TRUE(std::equal(kept_from, page.end(), shown.begin() + 3 * row_bytes)) << "the rest waited in a file";
    EXPECT_EQ(resources(), held);
}

} // namespace
