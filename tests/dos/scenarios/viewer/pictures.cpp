// Showing pictures, and the viewer's keys.

#include "fixture.h"

namespace {

using namespace rig;
using records::ems_usage;

using viewer = viewer_scenario;
using viewer_in = viewer_scenario_for<screen_mode>;

// Sets the same use of EMS in all layouts, so that it holds whichever of them the picture is shown
// in.
settings_change with_ems_usage(ems_usage usage) {
    return in_all_layouts([usage](records::mode_options& layout) { layout.set_ems(usage); });
}

TEST_P(viewer_in, centres_a_picture_with_and_without_ems_and_gives_everything_back) {
    const screen_mode mode = GetParam();
    // Half of 202 is 101, which puts the left edge on an odd column in all of the modes: 219 on a
    // screen of 640. Where a byte holds several pixels, the lines thus begin inside a byte.
    const image picture = put_picture("CAT.PCX", 202, 120, mode.colours);
    for (const bool ems : {true, false}) {
        boot_and_install({.adaptor = mode.adaptor, .ems = ems}, only_layout(mode));
        // Taken after the installation and before the view, so that whatever the view fails to
        // return shows up as a difference.
        const rig::resources held = resources();
        const text_screen before = view("CAT");
        expect_pixels(image(mode.width, mode.height).overlaid(picture, mode.width / 2 - 101, mode.height / 2 - 60));
        press("F1");
        wait_for("Picture viewer");
        press("Esc");
        // The help has covered the screen, so the picture must be drawn anew, in the same place.
        expect_pixels(image(mode.width, mode.height).overlaid(picture, mode.width / 2 - 101, mode.height / 2 - 60));
        press("Esc");
        wait_for_screen(before);
        EXPECT_EQ(resources(), held);
    }
}

RUN_ON_ADAPTORS(viewer_in, screen_mode{adaptor::hercules, 0x09, 720, 348, 2},
                screen_mode{adaptor::cga, 0x04, 320, 200, 4}, screen_mode{adaptor::ega, 0x10, 640, 350, 16},
                screen_mode{adaptor::ega, 0x90, 640, 350, 2}, screen_mode{adaptor::vga, 0x13, 320, 200, 256},
                screen_mode{adaptor::tseng, 0x30, 800, 600, 256}, screen_mode{adaptor::paradise, 0x58, 800, 600, 16});

TEST_F(viewer, pans_by_steps_and_by_screens_up_to_the_edges) {
    const image picture = put_picture("MAP.PCX", 1400, 1000);
    boot_and_install({.cycles = 60'000});
    view("MAP");
    // Each entry goes on from the place and the step that the last one left. The step begins at 8;
    // "+" makes it 16, so 8 becomes 24, and the five minus keys take it down to 1, below which it
    // does not go. End and PgDn move by a whole screen, 23 + 640 = 663, and stop at 1400 - 640 =
    // 760 and 1000 - 480 = 520.
    const struct {
        std::vector<const char*> keys;
        int x, y;
    } moves[] = {
        {{"Left", "Up"}, 0, 0},      {{"Right", "Down", "Down"}, 8, 16},
        {{"+", "Right"}, 24, 16},    {{"GrayMinus", "-", "-", "-", "-", "Left", "Up"}, 23, 15},
        {{"End", "PgDn"}, 663, 495}, {{"End", "PgDn", "Right", "Down"}, 760, 520},
        {{"Home", "PgUp"}, 120, 40},
    };
    expect_pixels(picture.cropped(0, 0, 640, 480));
    for (const auto& [keys, x, y] : moves) {
        for (const char* key : keys)
            press(key);
        expect_pixels(picture.cropped(x, y, 640, 480));
    }
}

TEST_F(viewer, zooms_as_far_as_ems_allows_and_keeps_the_level_it_has) {
    const image picture = put_picture("MAP.PCX", 640, 480);
    // This limit leaves room for the picture at twice its size but not at four times, which the
    // refusal below depends on.
    boot_and_install({.cycles = 60'000}, [](records::settings_body& settings) { settings.max_ems = 1024; });
    const rig::resources held = resources();
    view("MAP");
    expect_pixels(picture);
    press("F10");
    // The halved picture stays in the upper left corner, since its area still fills the screen.
    expect_pixels(empty_vga_screen.overlaid(picture.resized(320, 240), 0, 0));
    // The first F9 returns to full size and the second doubles it. Right then moves by 8 pixels of
    // the doubled picture.
    press("F9", "F9", "Right");
    const image doubled = picture.resized(1280, 960).cropped(8, 0, 640, 480);
    expect_pixels(doubled);
    press("F9");
    wait_for_over_picture("Cannot zoom further");
    // The refusal is drawn over the picture and not on a text screen, so the mode is unchanged.
    EXPECT_EQ(video_mode(), 0x12);
    screenshot("viewer_zoom_refused");
    press("Esc");
    // The level and the place both have to outlast the refusal.
    expect_pixels(doubled);
    press("Esc");
    EXPECT_EQ(resources(), held);
}

TEST_F(viewer, keeps_its_area_when_a_move_or_a_resize_is_cancelled) {
    const image picture = put_picture("MAP.PCX", 640, 480);
    boot_and_install({.cycles = 60'000}, [](records::settings_body& settings) { settings.max_ems = 1024; });
    view("MAP");
    expect_pixels(picture);
    for (const char* key : {"M", "R"}) {
        // The picture is halved first, so that there is room in the area. It fills the screen
        // again at full size, where an area that stayed moved or narrowed would show.
        press("F10", key, "Left", "Esc", "F9");
        expect_pixels(picture);
    }
}

TEST_F(viewer, boxes_a_super_vga_picture_with_the_kit_s_text_or_else_on_a_text_screen) {
    const screen_mode mode{adaptor::tseng, 0x2E, 640, 480, 256};
    const image picture = put_picture("CAT.PCX", 640, 480, 256);
    for (const bool fast_text : {true, false}) {
        boot_and_install({.adaptor = mode.adaptor}, [&](records::settings_body& settings) {
            // The installation takes a single change, so the layout is set from inside this one.
            only_layout(mode)(settings);
            settings.driver_options.set(records::driver::fast_text, fast_text);
            settings.driver_options.set(records::driver::print);
        });
        view("CAT");
        expect_pixels(picture);
        // A picture of 256 colours cannot be printed, which makes P a simple way to get a box.
        press("P");
        if (fast_text) {
            wait_for_over_picture("Only two-color pictures print");
            EXPECT_EQ(video_mode(), mode.number);
            screenshot("viewer_box_over_super_vga");
        } else {
            // Without the kit's text the box comes on a text screen, where its words are read as
            // characters and not from pixels.
            wait_for("Only two-color pictures print");
        }
        press("Esc");
        expect_pixels(picture);
        press("Esc");
    }
}

TEST_F(viewer, tells_what_it_is_busy_with) {
    put_picture("MAP.PCX", 1000, 800);
    // A slow machine keeps the notices up long enough to be seen.
    boot_and_install({.cycles = 3000});
    run("ECHO Picture: MAP");
    wait_ticks(3);
    press_at_once("Alt-V");
    wait_until([&] { return shows("Loading file into EMS - Please wait"); }, "the loading notice");
    // The loading must be over before F9, or the second notice could not be told from a view that
    // is still starting.
    wait_for_idle();
    press_at_once("F9");
    wait_for_over_picture("Creating zoomed image - Please wait");
}

TEST_F(viewer, neither_pans_nor_zooms_a_picture_that_is_not_in_ems) {
    const image shown = put_picture("MAP.PCX", 800, 600).cropped(0, 0, 640, 480);
    // EMS is missing in the first case; in the second it is there but the layouts do not use it.
    for (const auto& [ems, usage] : {std::pair{false, ems_usage::attempt}, {true, ems_usage::off}}) {
        boot_and_install({.ems = ems}, with_ems_usage(usage));
        view("MAP");
        press("Right", "PgDn", "F9", "F10");
        expect_pixels(shown);
    }
}

TEST_F(viewer, takes_ems_automatically_once_the_area_is_smaller_than_the_picture) {
    const image picture = put_picture("CAT.PCX", 320, 200);
    boot_and_install({}, with_ems_usage(ems_usage::automatic));
    // Counted after the installation, so that handles which the resident holds for itself do not
    // matter.
    const int handles = ems_handles();
    view("CAT");
    expect_pixels(empty_vga_screen.overlaid(picture, 160, 140));
    EXPECT_EQ(ems_handles(), handles);
    // Two steps of 8 narrow the area from 320 to 304. Right can then pan by 8, which needs the
    // picture in EMS; the area keeps its corner at 160, 140.
    press("R", "Left", "Left", "Enter", "Right");
    expect_pixels(empty_vga_screen.overlaid(picture.cropped(8, 0, 304, 200), 160, 140));
}

TEST_F(viewer, refuses_a_picture_whose_layout_requires_ems_that_is_not_there) {
    put_picture("CAT.PCX", 320, 200);
    boot_and_install({.ems = false}, with_ems_usage(ems_usage::required));
    const text_screen before = view("CAT");
    wait_for("Insufficient EMS to view file");
    press("Esc");
    wait_for_screen(before);
}

TEST_F(viewer, switches_between_grey_and_the_picture_s_own_colours) {
    const image picture = put_picture("CAT.PCX", 320, 200, 256);
    boot_and_install();
    view("CAT");
    expect_pixels(picture);
    press("B");
    const auto is_grey = [&] {
        const image seen = pixels();
        // Builds a grey from the green of each pixel, so the two images agree just when red and
        // blue equal it everywhere.
        const image greys(320, 200, [&](int x, int y) {
            const std::uint8_t level = seen.at(x, y).green;
            return colour{level, level, level};
        });
        return difference(seen, greys).empty();
    };
    wait_until(is_grey, "a grey picture");
    press("Alt-B");
    expect_pixels(picture);
}

TEST_F(viewer, steps_through_the_layouts_of_the_picture_s_depth) {
    const image picture = put_picture("CAT.PCX", 320, 200);
    // The margins are (640 - 320) / 2 = 160 and (350 - 200) / 2 = 75. On 640 by 200 the picture
    // fills the height, so just the 160 remains.
    const image in_largest = image(640, 350).overlaid(picture, 160, 75);
    for (const bool ems : {true, false}) {
        boot_and_install({.adaptor = adaptor::ega, .ems = ems});
        view("CAT");
        press("Ctrl-PgDn");
        expect_pixels(picture);
        press("Ctrl-PgUp");
        expect_pixels(image(640, 200).overlaid(picture, 160, 0));
        press("Ctrl-PgUp", 2);
        expect_pixels(in_largest);
        press("Ctrl-PgDn", 2);
        expect_pixels(picture);
    }
}

TEST_F(viewer, moves_the_picture_and_keeps_its_place_in_the_layout) {
    const image picture = put_picture("CAT.PCX", 320, 200);
    boot_and_install();
    view("CAT");
    press("M", "Left", "Esc");
    expect_pixels(empty_vga_screen.overlaid(picture, 160, 140));
    // Four "+" raise the step from 8 to 128. Two steps left and two up would go beyond the edges
    // from 160, 140, so the picture stops at 0, 0.
    press("M", "+", "+", "+", "+", "Left", "Left", "Up", "Up", "Enter");
    expect_pixels(empty_vga_screen.overlaid(picture, 0, 0));
    // U keeps the place, which the next view must then use instead of the middle.
    press("U", "Esc");
    view("CAT");
    wait_for_picture(picture);

    // An area that is made larger than the picture shrinks back to it.
    press("R", "Right", "Down", "M", "+", "+", "+", "+", "Right", "Right", "Right", "Enter");
    // The enlarged area is 328 wide and stops at 640 - 328 = 312. The picture stays at that left
    // edge when the area shrinks, and does not move on to 320.
    expect_pixels(empty_vga_screen.overlaid(picture, 312, 0));
    press("F3");
    wait_for("Picture: CAT");
    view("CAT");
    // F3 has kept the new place, without U.
    wait_for_picture(picture, 312, 0);
}

TEST_F(viewer, hands_the_key_that_ends_a_passive_view_to_the_program) {
    const image picture = put_picture("CAT.PCX", 640, 480);
    boot_and_install();
    // The name is put on the screen by hand, because view would run its commands at the prompt,
    // which KEYS has taken.
    run("ECHO Picture: CAT");
    start("KEYS");
    press("Alt-V", "A", "Alt-E", "Z");
    expect_pixels(picture);
    press("A", "Esc", "Alt-V", "A", "x");
    wait_for("2D78");
    // This is the key x, scan code 2D and character 78. The line holds nothing else, so the keys
    // meant for the viewer did not reach the program along with it.
    EXPECT_EQ(screen().line_with("2D78"), "2D78");
}

} // namespace
