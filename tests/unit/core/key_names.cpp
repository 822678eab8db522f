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

} // namespace
} // namespace core
