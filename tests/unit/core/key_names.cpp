#include "core/key_names.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(key_name, spells_the_held_keys_and_the_key) {
    const std::tuple<std::uint8_t, std::uint8_t, std::string_view> cases[] = {
        {0xFF, 0xFF, "Unassigned"}, {0x2F, 0x08, "Alt-V"},        {0x1E, 0x00, "a"},
        {0x1E, 0x03, "A"},          {0x1E, 0x07, "Shift-Ctrl-A"}, {0x03, 0x03, "@"},
        {0x2B, 0x0B, "Alt-|"},      {0x29, 0x04, "Ctrl-`"},       {0x44, 0x03, "Shift-F10"},
        {0x0F, 0x00, "TAB"},        {0x57, 0x08, "Alt-"},         {0x4A, 0x0F, "Alt-Shift-Ctrl-GrayMinus"},
    };
    for (const auto& [scan, held, name] : cases)
        EXPECT_EQ(key_name({pc::scan_code{scan}, pc::shift_key{held}, {}, 0}).view(), name);
}

// A key is stored as the key that the BIOS reports it in place of, with Shift, Ctrl and Alt alone.
TEST(key_name, of_a_captured_key_names_the_key_that_was_pressed) {
    const struct {
        std::uint16_t bios_word;
        std::uint8_t held;
        std::uint8_t scan_code;
        std::uint8_t shift_flags;
        std::string_view name;
    } cases[] = {
        {0x2F00, 0x08, 0x2F, 0x08, "Alt-V"},
        {0x5400, 0x02, 0x3B, 0x03, "Shift-F1"},
        {0x6000, 0x04, 0x3D, 0x04, "Ctrl-F3"},
        {0x7100, 0x08, 0x44, 0x08, "Alt-F10"},
        {0x7400, 0x04, 0x4D, 0x04, "Ctrl-Right"},
        {0x8400, 0x04, 0x49, 0x04, "Ctrl-PgUp"},
        {0x7900, 0x08, 0x03, 0x08, "Alt-2"},
        {0x0007, 0x08, 0x47, 0x08, "Alt-Home"}, // Alt with the keypad's 7
        {0x0007, 0x00, 0x47, 0x08, "Alt-Home"}, // given as Alt is let go
        {0x9700, 0x08, 0x47, 0x08, "Alt-Home"}, // the gray Home
        {0x1E41, 0x61, 0x1E, 0x03, "A"},        // Num Lock and Caps Lock are not kept
        {0x2B5C, 0x20, 0x2B, 0x00, "\\"},
        {0x1A1B, 0x04, 0x1A, 0x04, "Ctrl-["},
        // Let go of before the key is read
        {0x1000, 0x00, 0x10, 0x08, "Alt-Q"},
        {0x1011, 0x00, 0x10, 0x04, "Ctrl-Q"},
        {0x5400, 0x00, 0x3B, 0x03, "Shift-F1"},
    };
    for (const auto& [bios_word, held, scan_code, shift_flags, name] : cases) {
        const pc::key pressed{char(bios_word & 0xFF), pc::scan_code(bios_word >> 8)};
        const auto [key_value, shift] = records::key_value_from_bios(pressed, pc::shift_key{held});
        const records::hot_key_entry entry{key_value, shift, {}, 0};
        EXPECT_EQ(std::pair(unsigned(entry.scan_code), entry.shift_flags.bits),
                  std::pair(unsigned(scan_code), shift_flags))
            << name;
        EXPECT_EQ(key_name(entry).view(), name);
    }
}

} // namespace
} // namespace core
