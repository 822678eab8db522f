#pragma once

#include "records/video.h"

#include <cstdint>

namespace screens {

// A value that is chosen from one of these lists is its place in the list.
inline constexpr char ems_choices[] = "OFF,TRY,REQD,AUTO";
inline constexpr char justification_choices[] =
    "UPPER LEFT,UPPER CENTER,UPPER RIGHT,LEFT CENTER,CENTER CENTER,RIGHT CENTER,LOWER LEFT,LOWER CENTER,LOWER RIGHT";
inline constexpr char anchor_choices[] = "UPPER LEFT,UPPER CENTER,UPPER RIGHT,LOWER LEFT,LOWER CENTER,LOWER RIGHT";

/// The place of what a list does not have.
constexpr std::uint8_t unlisted = 0xFF;

/// A viewport's edges are shown in hundredths of a percent of the screen.
constexpr int hundred_percent = 100'00;

std::int16_t percent_of(int screen_fraction);
std::int16_t screen_fraction_of(int percent);

/// Rounds the viewport of each of the settings' layouts to what the layout form can show.
void normalise_layout_viewports();

/// The place in `anchor_choices`.
std::uint8_t anchor_of(runtime::flags<records::text_placement> options);

/// A layout as its form shows it.
struct layout_values {
    records::layout_set_name set_name;
    std::uint8_t video_mode;
    std::uint16_t hres;
    std::uint16_t vres;
    std::uint16_t colors;
    std::uint8_t ems_usage;
    records::word_rect viewport; ///< in hundredths of a percent
    std::uint8_t image_just;
    bool text_on;
    records::byte_rect text_box; ///< counted from 1
    records::select_attributes text_attributes;
    std::uint8_t display_font; ///< counted from 0
    bool text_is_xor;
    std::uint8_t text_mask;
    bool text_is_absolute;
    std::int8_t text_column;
    std::int8_t text_row;
    std::uint8_t text_just; ///< `unlisted` for text that is placed relative to the picture
};

layout_values load_layout_fields(const records::layout_record& layout);

/// What the form does not show stays as it is.
void store_layout_fields(const layout_values& values, records::layout_record& layout);

} // namespace screens
