/*
 * Gives the samples of the color dialog new foregrounds and follows the expected bytes alongside.
 * Declining the cancel question keeps the edits, F3 applies them to the menus, and a second visit
 * that is cancelled must not alter what is saved.
 */
#include "screens_scenario.h"

#include <bit>

namespace {

using namespace rig;
using colors = screens_scenario;

auto slots_of(const records::color_scheme& scheme) { return std::bit_cast<std::array<std::uint8_t, 26>>(scheme); }

TEST_P(colors, each_sample_sets_its_own_color_and_ok_applies_them_at_once) {
    auto expected = slots_of(default_settings().color_scheme);
    open_screens();
    choose("Edit", "Colors");
    screenshot("colors");

    // The order in which Tab reaches the samples. Slot 25 is not among them and must keep its
    // default.
    constexpr int slots[] = {4, 0, 1, 2, 3, 9, 5, 6, 7, 8, 10, 11, 16, 12, 13, 14, 15, 17, 18, 20, 19, 22, 21, 24, 23};
    for (int presses = 0; const int slot : slots) {
        EXPECT_EQ(screen().attribute(cursor()), expected[slot]) << slot;
        // Neighbours often have one color, so they are given different ones.
        presses = (presses + 1) % 3;
        press("F", presses);
        press("Tab");
        // Only the foreground moves, and it wraps: 0x1F after two presses becomes 0x11.
        expected[slot] = (expected[slot] & 0xF0) | ((expected[slot] + presses) & 0x0F);
    }
    press("Esc");
    wait_for(cancel_question);
    press("N", "F3");
    EXPECT_EQ(screen().attribute_of("F1=Help"), expected[0]);
    EXPECT_EQ(screen().attribute_of("Layouts"), expected[1]);

    press("Enter", "B", "Esc", "Y");
    EXPECT_EQ(slots_of(save_settings().color_scheme), expected);
}

RUN_WITH_BOTH_PROGRAMS(colors);

} // namespace
