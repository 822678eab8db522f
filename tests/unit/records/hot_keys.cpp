#include "records/hot_keys.h"

#include <gtest/gtest.h>

namespace {

// What Shift, Ctrl and Alt a key was pressed with, from its character first and the shift keys held only where the
// character agrees; a key that a keyboard driver has given a character of its own belongs to the program (no key).
TEST(key_value_from_bios, lets_the_character_decide_which_shift_keys_made_the_key) {
    const struct {
        std::uint16_t bios_word;
        std::uint8_t held;
        std::uint8_t scan_code; // 0: no hot key
        std::uint8_t shift_flags;
        std::string_view what;
    } cases[] = {
        {0x10E0, 0x00, 0x10, 0x00, "a letter of code page 866 on Q"},
        {0x2FE0, 0x00, 0x2F, 0x00, "omega of code page 737 on V"},
        {0x10A9, 0x00, 0x10, 0x00, "another letter of code page 866 on Q"},
        {0x10E0, 0x08, 0x00, 0x00, "that letter with Alt held"},
        {0x47E0, 0x00, 0x47, 0x00, "gray Home"},
        {0x53E0, 0x03, 0x53, 0x03, "Shift with gray Del"},
        {0x73E0, 0x04, 0x4B, 0x04, "Ctrl with gray Left"},
        {0x8DE0, 0x04, 0x8D, 0x04, "Ctrl with gray Up"},
        {0x84E0, 0x00, 0x49, 0x04, "Ctrl with gray PgUp, let go of"},
        {0xE00D, 0x00, 0x1C, 0x00, "the keypad's Enter"},
        {0xE02F, 0x00, 0x35, 0x00, "the keypad's slash"},
        {0x2915, 0x00, 0x29, 0x00, "a national control character left of 1"},
        {0x1A14, 0x00, 0x1A, 0x00, "a national control character on ["},
        {0x1A1B, 0x04, 0x1A, 0x04, "Ctrl with ["},
        {0x1040, 0x08, 0x00, 0x00, "AltGr with Q on a German keyboard"},
        {0x1040, 0x0C, 0x00, 0x00, "Ctrl and Alt with Q on a German keyboard"},
        {0x087B, 0x08, 0x00, 0x00, "AltGr with 7 on a German keyboard"},
        {0x2F76, 0x04, 0x00, 0x00, "V, read once Ctrl is held"},
        {0x2F00, 0x08, 0x2F, 0x08, "AltGr with V, which the German keyboard leaves to Alt"},
        {0x1000, 0x08, 0x10, 0x08, "Alt with Q"},
        {0x1C00, 0x00, 0x1C, 0x08, "Alt with Enter, let go of"},
        {0x3920, 0x08, 0x39, 0x08, "Alt with Space"},
        {0x0E7F, 0x04, 0x0E, 0x04, "Ctrl with Backspace"},
        {0x0300, 0x04, 0x03, 0x04, "Ctrl with 2"},
        {0x0300, 0x00, 0x03, 0x00, "Ctrl with 2, let go of"},
        {0x0009, 0x00, 0x49, 0x08, "Alt with the keypad's 9, given as Alt is let go"},
        {0x001A, 0x00, 0x00, 0x08, "Alt with a number of the keypad above 9"},
        {0xA100, 0x08, 0x51, 0x08, "Alt with gray PgDn"},
        {0x6800, 0x00, 0x3B, 0x08, "Alt with F1, let go of"},
    };
    for (const auto& [bios_word, held, scan_code, shift_flags, what] : cases) {
        const pc::key pressed{char(bios_word & 0xFF), pc::scan_code(bios_word >> 8)};
        const records::hot_key_press key = records::key_value_from_bios(pressed, pc::shift_key{held});
        EXPECT_EQ(unsigned(key.scan_code), scan_code) << what;
        if (scan_code != 0) {
            EXPECT_EQ(key.shift_flags.bits, shift_flags) << what;
        }
    }
}

} // namespace
