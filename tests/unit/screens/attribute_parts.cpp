/*
 * Checks how choices about the foreground, background, brightness and blinking of a text attribute
 * become bit masks, and how those masks are put into words. with() applies choices in turn to
 * either kind of record, one that tests an attribute or one that changes it, and the result is
 * compared with the expected record. The words are made from the expected record, so the two
 * checks do not depend on each other.
 */
#include "screens/attributes/attribute_parts.h"

#include <gtest/gtest.h>

namespace {

using namespace screens;
using enum attribute_part;
using records::change_attributes;
using records::select_attributes;

constexpr std::int8_t black = 0, blue = 1, cyan = 3, red = 4, magenta = 5, white = 7;

using choices = std::vector<std::pair<attribute_part, part_choice>>;

/// Makes the choices one after the other, and sees that each reads back as it was made.
template <typename Record> Record with(Record record, const choices& made) {
    // Each choice is read back at once, because a later one may replace it.
    for (const auto& [part, choice] : made) {
        choose(record, part, choice);
        EXPECT_EQ(choice_in(record, part), choice);
    }
    return record;
}

// The fixed fields hold nonzero values, so comparing whole records also shows that choose() leaves
// them alone.
constexpr select_attributes test_of(std::uint8_t use_mask, std::uint8_t use_value, std::uint8_t not_mask,
                                    std::uint8_t not_value) {
    return {0x1234, 0x56, use_mask, use_value, not_mask, not_value, 0};
}

TEST(attribute_parts, choices_make_a_test_and_its_words) {
    constexpr auto find = part_choice::find, exclude = part_choice::exclude, dont_care = part_choice::dont_care;
    // The colour takes bits 0 to 2, brightness 08h, the background bits 4 to 6 and blinking 80h.
    // Blinking bright on red thus tests the mask 80h + 08h + 70h = F8h for 80h + 08h + 40h = C8h.
    // When the last exclusion is taken back, not_value returns to FFh.
    const struct {
        choices made;
        select_attributes test;
        std::string_view words;
    } cases[] = {
        {{{foreground, {find, blue}}, {background, {exclude, black}}}, test_of(7, 1, 0x70, 0), "Blue not on black"},
        {{{foreground, {exclude, cyan}}, {background, {exclude, blue}}},
         test_of(0, 0, 0x77, 0x13),
         "Not cyan not on blue"},
        {{{blink, {find}}, {bright, {find}}, {background, {find, red}}},
         test_of(0xF8, 0xC8, 0, 0xFF),
         "Blinking bright on red"},
        // Nothing stays of the empty exclusion's FFh, which would keep this one from ever matching.
        {{{bright, {exclude}}}, test_of(0, 0, 8, 8), "Not bright"},
        {{{foreground, {exclude, red}}, {foreground, {find, white}}}, test_of(7, 7, 0, 0xFF), "White"},
        {{{blink, {exclude}}, {foreground, {find, red}}, {blink, {dont_care}}, {foreground, {dont_care}}},
         test_of(0, 0, 0, 0xFF),
         "No restrictions"},
        {{{blink, {exclude}}, {bright, {exclude}}, {foreground, {exclude, magenta}}, {background, {exclude, magenta}}},
         test_of(0, 0, 0xFF, 0xDD),
         "Not blinking not bright not magenta not on magenta"},
    };
    for (const auto& [made, test, words] : cases) {
        EXPECT_EQ(with(test_of(0, 0, 0, 0xFF), made), test) << words;
        EXPECT_EQ(describe_attributes(test).view(), words);
    }
}

TEST(attribute_parts, choices_make_a_change_and_its_words) {
    constexpr auto on = part_choice::on, off = part_choice::off, force = part_choice::force;
    // The first byte holds the bits to keep and the second the bits to set. For "Not blinking
    // bright white on blue", 80h and both colours (77h) are dropped from FFh, which leaves 08h,
    // and 08h + 07h + 10h = 1Fh is set.
    const struct {
        choices made;
        change_attributes change;
        std::string_view words;
    } cases[] = {
        {{{blink, {on}}}, {0xFF, 0x80}, "Blinking"},
        {{{blink, {off}}, {bright, {on}}, {foreground, {force, white}}, {background, {force, blue}}},
         {0x08, 0x1F},
         "Not blinking bright white on blue"},
        {{{bright, {off}}, {background, {force, black}}}, {0x87, 0}, "Not bright on black"},
        {{{blink, {on}},
          {background, {force, red}},
          {blink, {part_choice::leave}},
          {background, {part_choice::leave_color}}},
         {0xFF, 0},
         "Leave unchanged"},
    };
    for (const auto& [made, change, words] : cases) {
        EXPECT_EQ(with(change_attributes{0xFF, 0}, made), change) << words;
        EXPECT_EQ(describe_attributes(change).view(), words);
    }
}

} // namespace
