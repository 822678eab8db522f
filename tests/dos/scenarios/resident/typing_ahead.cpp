#include "fixture.h"

namespace {

using namespace rig;
using typing_ahead = resident_scenario;

// A slow machine draws for long enough that the keys come while the view and the menu are still being drawn.
TEST_F(typing_ahead, gives_the_view_and_the_menu_every_key_and_the_program_none) {
    put("CAT.PCX", to_pcx(image(64, 40, [](int x, int y) { return standard_colour((x ^ y) % 16); })));
    boot_and_install({.cycles = 1000});
    run("ECHO Picture: CAT");
    start("KEYS");

    press_at_once("Alt-V");
    wait_until([&] { return video_mode() != 3; }, "the picture's mode");
    press_at_once("Esc");
    wait_until([&] { return video_mode() == 3; }, "the end of the view");

    press_at_once("Alt-Q", "F1");
    wait_for("Pop-up menu");
    screenshot("typed_ahead_help");
    press("Esc", "Esc");

    press("x");
    wait_for("2D78");
    EXPECT_EQ(screen().line_with("2D78"), "2D78");
}

} // namespace
