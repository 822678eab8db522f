// The selection rectangle, and the PCX files that it chooses.

#include "fixture.h"

namespace {

using namespace rig;

// The picture is as large as the mode's screen, so a place on the screen is the same place in the
// picture. It is made from mode, which must therefore stay declared before it.
class grab_in : public viewer_scenario_for<screen_mode> {
protected:
    const screen_mode mode = GetParam();
    const image picture = put_picture("CAT.PCX", mode.width, mode.height, mode.colours);

    void boot_with_ems(bool ems) {
        boot_and_install({.adaptor = mode.adaptor, .ems = ems, .cycles = 60'000}, only_layout(mode));
    }

    /// Waits until the right edge of the rectangle shows: in that column, and not in the next one inside.
    void wait_for_right_edge(int x, int top, int height) {
        // Four lines are left off at the top and at the bottom, so that the horizontal edges do
        // not count as a change. The height must be more than 8.
        const auto is_changed = [&](const image& seen, int column) {
            const image strip = seen.cropped(column, top + 4, 1, height - 8);
            return !difference(mode.colours == 2 ? strip.in_black_and_white() : strip,
                               picture.cropped(column, top + 4, 1, height - 8))
                        .empty();
        };
        // Asking that the column inside is unchanged tells the final edge from one that is still
        // on its way there.
        wait_until([&] { return is_changed(pixels(), x) && !is_changed(pixels(), x - 1); }, "the rectangle");
    }

    // The screen is waited for first: once the picture is whole again, rectangle and box are gone,
    // and the file is read after that.
    void expect_grab(std::string_view name, const image& expected) {
        expect_pixels(picture);
        EXPECT_EQ(difference(from_pcx(file_bytes(name)), expected), "");
    }
};

TEST_P(grab_in, the_viewer_by_keyboard_and_by_mouse) {
    boot_with_ems(true);
    view("CAT");
    expect_pixels(picture);
    // The step starts at 8 pixels, "+" doubles it and "-" halves it. Two "+" make it 32, so the
    // rectangle loses 64 columns and 32 lines. After M, three "-" bring it down to 4, which moves
    // the corner to 4, 8. On 640 by 480 that is 576 by 448, with its right edge in column 4 + 576
    // - 1 = 579.
    press("G", "+", "+", "Left", "Left", "Up", "M", "-", "-", "-", "Right", "Down", "Down");
    wait_for_right_edge(mode.width - 61, 8, mode.height - 32);
    screenshot("selection_" + testing::PrintToString(mode));
    press("Enter", "Esc"); // and the box that names the file
    expect_grab("GRAB0001.PCX", picture.cropped(4, 8, mode.width - 64, mode.height - 32));

    move_mouse_to_pixel({20, 20});
    press("G");
    click();
    move_mouse_by(30, 30);
    // The right button drops the corner that was set and gives back the whole screen as the
    // rectangle, whose edge is then the last column.
    click(button::right);
    wait_for_right_edge(mode.width - 1, 0, mode.height);
    click();
    move_mouse_by(60, 40);
    click();
    press("Esc");
    // Both corners belong to the grab: from 30, 30 to 90, 70 makes 61 by 41. The place that the
    // pointer had before G does not count, or the grab would begin at 50, 50.
    expect_grab("GRAB0002.PCX", picture.cropped(30, 30, 61, 41));

    press("G", "Left", "Esc");
    expect_pixels(picture);
    EXPECT_FALSE(exists("GRAB0003.PCX"));
}

TEST_P(grab_in, a_graphics_program_whose_screen_also_outlasts_a_view) {
    const image other = put_picture("DOG.PCX", 200, 120, mode.colours);
    for (const bool ems : {true, false}) {
        boot_with_ems(ems);
        start_graphics_program(mode, "CAT.PCX");
        expect_pixels(picture);
        // One step of 8 to the left and two up, which leaves width - 8 by height - 16.
        press("Alt-G", "Left", "Up", "Up", "Enter", "Esc");
        expect_grab("GRAB0001.PCX", picture.cropped(0, 0, mode.width - 8, mode.height - 16));
        // The second pass expects the number 1 again, which this file would otherwise hold.
        remove_file("GRAB0001.PCX");

        press("Alt-Q", "K");
        type("DOG\n");
        // The second picture is 200 by 120, so half of each is taken off the middle of the screen:
        // 60, 40 on 320 by 200.
        expect_pixels(image(mode.width, mode.height).overlaid(other, mode.width / 2 - 100, mode.height / 2 - 60));
        press("Esc");
        wait_for_idle();
        press("Esc");
        expect_pixels(picture);
    }
}

RUN_ON_ADAPTORS(grab_in, screen_mode{adaptor::hercules, 0x09, 720, 348, 2},
                screen_mode{adaptor::cga, 0x04, 320, 200, 4}, screen_mode{adaptor::cga, 0x06, 640, 200, 2},
                screen_mode{adaptor::vga, 0x12, 640, 480, 16}, screen_mode{adaptor::tseng, 0x2E, 640, 480, 256},
                screen_mode{adaptor::paradise, 0x5E, 640, 400, 256});

using selection = viewer_scenario;

TEST_F(selection, tells_where_a_grab_went_or_that_it_failed_and_takes_the_box_away) {
    const image picture = put_picture("CAT.PCX", 640, 480);
    boot();
    // Set up with ample room before the resident is installed; the test narrows it later, when a
    // grab is to fail.
    full_disk disk(*this, 1'000'000);
    install();
    view("CAT");
    press("G", "Enter");
    wait_for_over_picture("Screen grabbed to file");
    wait_for_over_picture("GRAB0001.PCX");
    press("Esc");
    expect_pixels(picture);
    press("Esc");
    EXPECT_EQ(difference(from_pcx(file_bytes("GRAB0001.PCX")), picture), "");

    start_graphics_program({adaptor::vga, 0x12, 640, 480, 16}, "CAT.PCX");
    expect_pixels(picture);
    // Done after the program has drawn its picture, so that the grab is what runs out of room.
    disk.set_room(100);
    press("Alt-G", "Enter");
    wait_for_over_picture("Error creating grab file");
    wait_for_over_picture("GRAB0002.PCX");
    screenshot("grab_to_a_full_disk");
    press("Esc");
    expect_pixels(picture);
    // The part that was written before the disk filled up must be gone as well.
    EXPECT_FALSE(exists("GRAB0002.PCX"));

    disk.set_room(1'000'000);
    press("Alt-G", "Enter");
    wait_for_over_picture("GRAB0002.PCX");
    press("Esc");
    EXPECT_TRUE(exists("GRAB0002.PCX")) << "the grab that failed used up no number";
}

TEST_F(selection, keeps_its_clicks_from_the_program_that_owns_the_mouse) {
    // A handler that counts left clicks, in bytes that the BIOS leaves to programs: inc byte [cs:8]; retf
    constexpr std::uint16_t segment = 0x4F;
    constexpr std::uint16_t set_handler = 0x0C;
    constexpr std::uint16_t on_left_press = 0x02;
    const auto clicks = [&] { return int(guest().peek<std::uint8_t>(linear(segment, 8))); };

    put_picture("CAT.PCX", 320, 200);
    boot_and_install({.ems = false});
    use_small_font(); // which leaves no room to save the driver's state
    // Six bytes of code come first, and the last of the three zeros is the counter at offset 8.
    // They must be in place before the driver is told of the handler.
    guest().write(linear(segment), {0x2E, 0xFE, 0x06, 0x08, 0x00, 0xCB, 0, 0, 0});
    guest().interrupt(0x33, {.ax = set_handler, .cx = on_left_press, .dx = 0, .es = segment});
    move_mouse_to_pixel({20, 20});
    click();
    const text_screen before = view("CAT");
    click();
    press("G");
    click();
    move_mouse_by(20, 10);
    click();
    press("Esc", "Esc");
    wait_for_screen(before);
    // Moving by 20 gives 21 columns, which proves that the viewer did get the clicks that the
    // handler must not see.
    EXPECT_EQ(from_pcx(file_bytes("GRAB0001.PCX")).width(), 21);
    EXPECT_EQ(clicks(), 1);
    // The handler must be in force again afterwards, so this click counts as the second.
    click();
    EXPECT_EQ(clicks(), 2);
}

} // namespace
