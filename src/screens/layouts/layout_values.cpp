/*
 * Translates between a stored layout record and the plain values that the fields of a form edit.
 * Loading and storing mirror each other, so a change to one conversion calls for the same change
 * in its counterpart. Viewports go between fractions of the screen and percentages, text boxes
 * between counting from 0 and from 1, and flag bits and enumerators become positions in lists of
 * choices. `unlisted` stands for a setting that has no such position.
 */
#include "screens/layouts/layout_values.h"

#include "core/video_modes.h"
#include "records/settings.h"

#include <algorithm>
#include <array>

namespace screens {
namespace {

using namespace records;

// A field's value is a position in this array, so its order must match that of the choices in the
// form.
constexpr std::array ems_usages{ems_usage::off, ems_usage::attempt, ems_usage::required, ems_usage::automatic};

// The justifications are three rows of three, in reading order. The anchors are the first and the last row.
constexpr int places_in_row = 3;
// The middle place has no bit of its own: a value with neither outer bit is centred.
constexpr std::array<unsigned, 3> row_bits{unsigned(justification::upper), 0, unsigned(justification::lower)};
constexpr std::array<unsigned, 3> column_bits{unsigned(justification::left), 0, unsigned(justification::right)};

// The text anchors go through the same functions as the image justifications, which is right only
// while both enumerations use the same bits.
static_assert(unsigned(text_placement::upper) == row_bits.front() &&
              unsigned(text_placement::lower) == row_bits.back());
static_assert(unsigned(text_placement::left) == column_bits.front() &&
              unsigned(text_placement::right) == column_bits.back());

int place_along(const std::array<unsigned, 3>& line, unsigned bits) {
    // With both bits set the first place wins, and with neither the result is 1, the middle.
    return bits & line.front() ? 0 : bits & line.back() ? 2 : 1;
}

int justification_of(unsigned bits) {
    // Lower without left or right gives 2 * 3 + 1 = 7. justification_bits splits 7 again into row
    // 2 and column 1.
    return place_along(row_bits, bits) * places_in_row + place_along(column_bits, bits);
}

unsigned justification_bits(int place) { return row_bits[place / places_in_row] | column_bits[place % places_in_row]; }

unsigned anchor_bits(int place) {
    // Anchors 0 to 2 are the upper row, and 3 to 5 jump over the middle one: anchor 4 becomes
    // place 7, lower and centred. Without an anchor no bit is set.
    return place == unlisted ? 0 : justification_bits(place < places_in_row ? place : place + places_in_row);
}

word_rect converted(const word_rect& area, std::int16_t (*convert)(int)) {
    return {{convert(area.left()), convert(area.bottom())}, {convert(area.right()), convert(area.top())}};
}

// Works on a copy. Columns 0 to 79 of a record are shown as 1 to 80 with a distance of 1, and -1
// takes them back.
byte_rect moved(byte_rect box, int distance) {
    for (point<std::uint8_t>* corner : {&box.lower_left, &box.upper_right}) {
        corner->x += distance;
        corner->y += distance;
    }
    return box;
}

std::uint8_t place_of(ems_usage usage) {
    const auto found = std::ranges::find(ems_usages, usage);
    return found != ems_usages.end() ? found - ems_usages.begin() : unlisted;
}

void store_text_selection(const layout_values& values, text_selection& selection) {
    selection.atr = values.text_attributes;
    selection.box = moved(values.text_box, -1);
    // The box and the attributes are stored even when the text is switched off. The hidden flag
    // alone records that, so both are still there when it is switched on again.
    selection.options = {text_select_option::by_attribute, text_select_option::by_box};
    selection.options.set(text_select_option::hidden, !values.text_on);
}

void store_text_appearance(const layout_values& values, text_appearance& appearance) {
    // The record counts fonts from 1, the list of choices from 0.
    appearance.font = text_font(std::uint8_t(values.display_font + 1));
    appearance.atr.new_and = 0xFF;
    appearance.set_ink(values.text_mask, values.text_is_xor);
    appearance.point = {values.text_row, values.text_column};
    // The assignment drops all former options, so a layout that becomes relative keeps no anchor
    // bits from its absolute days.
    appearance.options = values.text_is_absolute ? text_placement::absolute : text_placement::relative;
    if (values.text_is_absolute)
        appearance.options.bits |= anchor_bits(values.text_just);
}

} // namespace

std::int16_t percent_of(int screen_fraction) {
    // Adding half of the divisor rounds to the nearest percent.
    return std::int16_t((screen_fraction * hundred_percent + whole_screen / 2) / whole_screen);
}

std::int16_t screen_fraction_of(int percent) {
    // Rounds down, unless no more than a twentieth is missing.
    return std::int16_t((percent * whole_screen + hundred_percent / 20) / hundred_percent);
}

// Puts each viewport through the same two conversions as a load and a store, so that their
// rounding is done beforehand and not first when a layout is merely shown.
void normalise_layout_viewports() {
    for (layout_record& layout : Data.global_options.video.layouts()) {
        word_rect& viewport = layout.mode_options.viewport;
        viewport = converted(converted(viewport, percent_of), screen_fraction_of);
    }
}

std::uint8_t anchor_of(runtime::flags<text_placement> options) {
    // Anchors exist for the upper and the lower row only. Past this test the place is 0 to 2 or 6
    // to 8, and the latter become 3 to 5.
    if (!options.has_any({text_placement::upper, text_placement::lower}))
        return unlisted;
    const int place = justification_of(options.bits);
    return place < places_in_row ? place : place - places_in_row;
}

layout_values load_layout_fields(const layout_record& layout) {
    const mode_options& options = layout.mode_options;
    const text_appearance& text = options.text_display;
    // Decided by the relative flag alone: options with neither flag count as absolute, and are
    // stored so.
    const bool is_absolute = !text.options.has(text_placement::relative);
    return {
        .set_name = layout.id_name,
        .video_mode = options.video_mode,
        .hres = layout.match.x_pixels,
        .vres = layout.match.y_pixels,
        .colors = std::uint16_t(layout.color_count()),
        .ems_usage = place_of(options.ems()),
        .viewport = converted(options.viewport, percent_of),
        .image_just = std::uint8_t(justification_of(options.justify.bits)),
        .text_on = !options.text_select.options.has(text_select_option::hidden),
        .text_box = moved(options.text_select.box, 1),
        .text_attributes = options.text_select.atr,
        .display_font = std::uint8_t(int(text.font) - 1),
        .text_is_xor = text.uses_xor(),
        .text_mask = text.color(),
        .text_is_absolute = is_absolute,
        .text_column = text.point.column,
        .text_row = text.point.row,
        .text_just = is_absolute ? anchor_of(text.options) : unlisted,
    };
}

void store_layout_fields(const layout_values& values, layout_record& layout) {
    mode_options& options = layout.mode_options;
    layout.id_name = values.set_name;
    // Done in the record, not in the field's text, so the form shows the result at the next load.
    runtime::collapse_blanks(layout.id_name.buffer());
    layout.match.x_pixels = values.hres;
    layout.match.y_pixels = values.vres;
    layout.match.pixel_bits = core::bits_for_colors(values.colors);
    options.video_mode = values.video_mode;
    // A usage outside the list was loaded as `unlisted`, which is no index into the array. The
    // record then keeps the setting it has.
    if (values.ems_usage != unlisted)
        options.set_ems(ems_usages[values.ems_usage]);
    options.viewport = converted(values.viewport, screen_fraction_of);
    options.justify.bits = justification_bits(values.image_just);
    store_text_selection(values, options.text_select);
    store_text_appearance(values, options.text_display);
}

} // namespace screens
