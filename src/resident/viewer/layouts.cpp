/*
 * Picks the layout record for a picture and converts between the viewport fractions kept in it and
 * screen pixels. The searches return pointers into the settings' own table, and neighbor_layout
 * relies on being given an element of that table. place_picture turns fractions into a pixel area;
 * viewport_of goes the other way.
 */
#include "resident/viewer/layouts.h"

#include "records/settings.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace resident::viewer {
namespace {

using records::justification;
using records::layout_record;

// find_layout compares these with <, so their order is the ranking.
enum class suitability { none, default_set, named_set };

suitability suitability_of(const layout_record& layout, int bits) {
    if (layout.mode_options.video_mode == 0 || layout.match.pixel_bits != bits)
        return suitability::none;
    if (layout.id_name.empty())
        return suitability::default_set;
    return runtime::equal_ignoring_case(layout.id_name, Data.view_layout) ? suitability::named_set : suitability::none;
}

// Because the divisor is one larger, the fraction whole_screen gives the last pixel and not one
// past it, on screens no larger than the divisor.
int pixel_at(std::uint16_t fraction, int screen_size) { return screen_size * fraction / (records::whole_screen + 1); }

// The last pixel becomes exactly whole_screen. The screen must have at least two pixels this way,
// or the divisor is zero.
std::int16_t fraction_at(int pixel, int screen_size) {
    return std::int16_t(pixel * records::whole_screen / (screen_size - 1));
}

} // namespace

layout_record* find_layout(int hres, int vres, int bits) {
    // The table is sorted so that, from its end, the layouts of one set and depth come from small to large.
    const std::span layouts = Data.global_options.video.layouts();
    layout_record* largest = nullptr;
    suitability best = suitability::none;
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
        const suitability score = suitability_of(*layout, bits);
        if (score != suitability::none && layout->match.x_pixels >= hres && layout->match.y_pixels >= vres)
            return &*layout;
        // A lower rank after a higher one means that the better run is over and held nothing large
        // enough.
        if (score < best)
            break;
        best = score;
        largest = &*layout;
    }
    // While best is none, largest may point at an unsuitable record.
    return best == suitability::none ? nullptr : largest;
}

const records::video_mode_info* mode_of(const layout_record& layout) {
    return Data.global_options.video.find_mode_info(layout.mode_options.video_mode);
}

layout_record* neighbor_layout(layout_record& layout, int step) {
    const std::span layouts = Data.global_options.video.layouts();
    // Stepping back from index 0 wraps the unsigned index to a huge value, which ends the loop
    // just as running off the end does.
    for (std::size_t index = &layout - layouts.data() + step; index < layouts.size(); index += step)
        if (suitability_of(layouts[index], layout.match.pixel_bits) != suitability::none && mode_of(layouts[index]))
            return &layouts[index];
    return nullptr;
}

area place_picture(const records::mode_options& options, const extent& screen, const extent& picture) {
    static constexpr per_axis<justification> to_start{justification::left, justification::upper};
    static constexpr per_axis<justification> to_end{justification::right, justification::lower};

    const records::word_rect& viewport = options.viewport;
    area placed{{{viewport.left(), viewport.right()}, {viewport.top(), viewport.bottom()}}};
    for (const axis way : both_axes) {
        interval& side = placed[way];
        side.first = pixel_at(side.first, screen[way]);
        side.last = std::max(side.first, pixel_at(side.last, screen[way]));
        const int slack = side.size() - picture[way];
        // With 640 pixels for a picture of 400 the slack is 240: the side starts 120 further on
        // when neither flag is set and 240 when only the end flag is. The start flag wins over the
        // end flag.
        if (slack > 0 && !options.justify.has(to_start[way]))
            side.first += options.justify.has(to_end[way]) ? slack : slack / 2;
        side.cut_to(picture[way]);
    }
    return placed;
}

records::word_rect viewport_of(const area& screen_area, const extent& screen) {
    const auto& [columns, rows] = screen_area;
    // Pixel rows count downwards, so the lower corner takes the last row.
    return {.lower_left = {fraction_at(columns.first, screen[across]), fraction_at(rows.last, screen[down])},
            .upper_right = {fraction_at(columns.last, screen[across]), fraction_at(rows.first, screen[down])}};
}

} // namespace resident::viewer
