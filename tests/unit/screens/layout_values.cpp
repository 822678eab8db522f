/*
 * Checks the conversion between stored layout records and the values a form shows, in both
 * directions. load_layout_fields() makes the form's values and store_layout_fields() writes them
 * into a record, which keeps what the form has no field for.
 */
#include "screens/layouts/layout_values.h"

#include "forms/choice_fields.h"
#include "records/settings.h"

#include <gtest/gtest.h>

namespace {

using namespace screens;
using namespace records;

// The layout is a copy, so the caller's record stays as it was.
layout_record stored(const layout_values& values, layout_record layout = {}) {
    store_layout_fields(values, layout);
    return layout;
}

TEST(layout_values, every_percentage_comes_back_as_it_was_entered) {
    // Percentages are counted in hundredths, so 33'33 is 33.33 percent.
    EXPECT_EQ(screen_fraction_of(33'33), 10921);
    EXPECT_EQ(screen_fraction_of(50'00), 16383);
    EXPECT_EQ(screen_fraction_of(100'00), whole_screen);
    // This tries each hundredth of a percent from 0 to 100, and ASSERT stops at the first that
    // does not return.
    for (int percent = 0; percent <= hundred_percent; ++percent)
        ASSERT_EQ(percent_of(screen_fraction_of(percent)), percent);
}

TEST(layout_values, viewports_from_elsewhere_are_rounded_to_two_decimals) {
    video_options& video = Data.global_options.video;
    video.mode_map_count = 2;
    // 16384 lies just above the value for 50.00 percent and becomes 16383; 10922 becomes 10921,
    // the value for 33.33 percent.
    video.mode_map[1].mode_options.viewport = {{1, 32766}, {16384, 10922}};
    normalise_layout_viewports();
    EXPECT_EQ(video.mode_map[1].mode_options.viewport, (word_rect{{0, whole_screen}, {16383, 10921}}));
}

TEST(layout_values, justifications_and_anchors_match_their_words) {
    const std::pair<std::uint8_t, std::string_view> places[] = {
        {0x50, "UPPER LEFT"},  {0x10, "UPPER CENTER"}, {0x90, "UPPER RIGHT"},
        {0x40, "LEFT CENTER"}, {0, "CENTER CENTER"},   {0x80, "RIGHT CENTER"},
        {0x60, "LOWER LEFT"},  {0x20, "LOWER CENTER"}, {0xA0, "LOWER RIGHT"},
    };
    for (const auto& [bits, words] : places) {
        layout_record layout{};
        layout.mode_options.justify.bits = bits;
        // The extra bit 02h must survive the trip through the form's values, as stored() starts
        // from an empty record.
        layout.mode_options.text_display.options.bits = bits | 0x02;
        const layout_values values = load_layout_fields(layout);
        // Bits 10h and 20h stand for upper and lower. Without either there is no anchor, so the
        // word is empty and only 02h is stored.
        const bool is_anchor = bits & 0x30;
        EXPECT_EQ(forms::list_entry_at(justification_choices, values.image_just), words);
        EXPECT_EQ(forms::list_entry_at(anchor_choices, values.text_just), is_anchor ? words : "");

        const mode_options options = stored(values).mode_options;
        EXPECT_EQ(options.justify.bits, bits) << words;
        EXPECT_EQ(options.text_display.options.bits, is_anchor ? bits | 0x02 : 0x02) << words;
    }
}

TEST(layout_values, what_the_form_cannot_show_is_kept) {
    layout_record layout{};
    layout.mode_options.flags = 0xF2;
    layout.mode_options.text_display.font = text_font{0};
    layout.mode_options.defaults = 0xDF;
    layout_values values = load_layout_fields(layout);
    const mode_options options = stored(values, layout).mode_options;
    EXPECT_EQ(options.flags, 0xF2);
    EXPECT_EQ(options.text_display.font, text_font{0});
    EXPECT_EQ(options.defaults, 0xDF);

    // The upper half of the flags stays F0h while the lower goes from 2 to 4.
    values.ems_usage = 3;
    EXPECT_EQ(stored(values, layout).mode_options.flags, 0xF4);
}

} // namespace
