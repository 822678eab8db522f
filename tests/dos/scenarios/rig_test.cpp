// The rig proves itself, with the guest programs alone.

#include "rig/scenario.h"

namespace {

using namespace rig;
using enum adaptor;

using the_rig = scenario;
using every_adaptor = scenario_for<adaptor>;

// Function 3 of the mouse interrupt returns the buttons in BX and the position in CX and DX. The
// position is in pixels, so the callers divide it by 8 to get a cell.
registers mouse_state(machine& pc) { return pc.guest().interrupt(0x33, {.ax = 3}); }

TEST_P(every_adaptor, shows_text_and_follows_the_mouse) {
    put("NOTE.TXT", "\xc9\xcd Hello, \"World\"!");
    boot({.adaptor = GetParam()});
    run("TYPE NOTE.TXT");

    const cell greeting = wait_for("Hello, \"World\"!");
    // The two box characters and a blank stand before the greeting, which puts them three cells to
    // its left.
    EXPECT_EQ(screen().text_at(greeting.moved(-3, 0), 2), "╔═");
    EXPECT_EQ(screen().attribute(greeting), 0x07);
    EXPECT_EQ(screen().line(cursor().row), "C:\\>");
    EXPECT_TRUE(cursor_visible());

    for (const cell place : {cell{0, 0}, cell{79, 24}, cell{70, 20}}) {
        move_mouse(place);
        const registers mouse = mouse_state(*this);
        EXPECT_EQ((cell{mouse.cx / 8, mouse.dx / 8}), place);
    }
    hold_button(button::right);
    // Bit 1 of BX is the right button, so 2 means that it is held and the left one is not.
    EXPECT_EQ(mouse_state(*this).bx, 2);
}

RUN_ON_ADAPTORS(every_adaptor, hercules, cga, ega, vga, tseng, paradise, s3);

TEST_F(the_rig, presses_keys_that_each_kind_of_reader_gets) {
    boot();
    start("KEYS");
    press("a", "A", "Alt-V", "Ctrl-PgDn", "F3", "GrayPlus", "Shift-Tab", "Ctrl-F1", "Ctrl-F9", "Ctrl-F10", "Pad8");
    // Each word has the scan code in its high byte and the character in its low one: 1E61 is "a",
    // and Alt-V, which has no character, gives 2F00.
    EXPECT_TRUE(shows("1E61 1E41 2F00 7600 3D00 4E2B 0F00 5E00 6600 6700 4800"));
    press("Esc");

    start("KEYS P");
    press("Alt-Enter", "Ctrl--", "Alt-1", "?");
    // The three words belong to Ctrl--, Alt-1 and "?"; none of them stands for Alt-Enter.
    EXPECT_TRUE(shows("0C1F 7800 353F"));
    press("Esc");

    strict_dos dos(*this);
    start("KEYS D");
    press("x", "Up");
    // DOS hands out a key without a character as two bytes, so Up arrives as 0 and then its scan
    // code 48h.
    EXPECT_TRUE(shows("0078 0000 0048"));
    press("Esc");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_EQ(dos.reentries(), 0);

    run("EXERCISE S");
    press("PrintScreen");
    EXPECT_TRUE(shows("C:\\>*"));
}

TEST_F(the_rig, sees_pixels_and_long_screens) {
    const image stripes(320, 200, [](int x, int y) { return standard_colour((x + y) % 16); });
    bytes colour_numbers;
    // Mode 13h holds one byte for each pixel, row after row: place 321 is column 1 of row 1 and
    // gets (1 + 1) % 16 = 2, as in the image.
    for (int place = 0; place < 320 * 200; ++place)
        colour_numbers.push_back(static_cast<std::uint8_t>((place % 320 + place / 320) % 16));

    boot();
    set_video_mode(0x13);
    guest().write(linear(0xa000), colour_numbers);
    EXPECT_EQ(difference(pixels(), from_pcx(to_pcx(stripes))), "");
    // Proves that the comparison can fail, on a single changed pixel.
    EXPECT_NE(difference(pixels(), stripes.overlaid(image(1, 1, white), 0, 0)), "");
    EXPECT_EQ(guest().read(linear(0xa000), colour_numbers.size()), colour_numbers);

    set_video_mode(3);
    use_small_font();
    run("VER");
    EXPECT_EQ(screen().rows(), 50);
    guest().interrupt(0x33, {.ax = 8, .dx = 50 * 8 - 1}); // the driver's range is the program's to widen
    move_mouse({3, 49});
    EXPECT_EQ(mouse_state(*this).dx / 8, 49);
}

TEST_F(the_rig, runs_commands_and_accounts_for_memory) {
    boot();
    const auto before = resources();
    put("NEW.TXT", "late");
    EXPECT_THAT(capture("DIR").output, testing::HasSubstr("NEW      TXT"));
    EXPECT_THROW(run("NOTHING"), failure);
    start("COMMAND");
    EXPECT_EQ(run("EXERCISE W"), 100);
    type("EXIT\n");
    EXPECT_EQ(resources(), before);

    // Function 43h allocates three EMS pages under a new handle, which accounts for the
    // differences of 3 and 1 below.
    guest().interrupt(0x67, {.ax = 0x4300, .bx = 3});
    run("EXERCISE S");
    EXPECT_EQ(free_ems_pages(), before.free_ems_pages - 3);
    EXPECT_EQ(ems_handles(), before.ems_handles + 1);
    EXPECT_LT(free_xms_kilobytes(), before.free_xms_kilobytes);
    EXPECT_LT(free_memory(), before.free_memory - memory_of("EXERCISE"));
    // Interrupt 5 is print screen, which the resident program has taken over.
    EXPECT_EQ(vectors()[5].segment, program_segment("EXERCISE"));
}

TEST_F(the_rig, plays_a_printer_a_full_disk_and_an_empty_drive) {
    boot({.ems = false, .xms = false});
    printer paper(*this);
    run("EXERCISE P");
    // More than 65,536 bytes, so a count of 16 bits would not do. Byte n is n % 256, which makes
    // the last one 111.
    ASSERT_EQ(paper.output().size(), 70'000U);
    EXPECT_EQ(paper.output().back(), 69'999 % 256);
    paper.discard_output();
    paper.fail_after(3);
    run("EXERCISE P");
    EXPECT_EQ(paper.output(), (bytes{0, 1, 2}));

    const full_disk disk(*this, 30);
    // The exit code equals the number of bytes that reached the file: 100 without a limit, 30
    // here, and 0 once the disk is full.
    EXPECT_EQ(run("EXERCISE W"), 30);
    EXPECT_EQ(file_bytes("A:\\DATA").size(), 30U);
    EXPECT_EQ(run("EXERCISE W"), 0);

    strict_dos dos(*this);
    dos.set_drive_a_ready(false);
    constexpr int path_not_found = 3;
    EXPECT_EQ(run("EXERCISE W"), path_not_found);
    EXPECT_EQ(dos.critical_errors(), 1);
    EXPECT_TRUE(shows("Abort, Retry, Fail?"));
}

} // namespace
