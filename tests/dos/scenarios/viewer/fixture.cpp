/*
 * Makes the pictures that the viewer's tests show, starts the views, and reads the guest's screen
 * back to judge them. The image that put_picture returns is what its PCX file holds, so a test
 * crops or overlays that image and hands it to expect_pixels. Changes of settings are built here
 * as functions and take effect when they are called with a settings body. Text in a box over a
 * picture exists as pixels alone, which text_over_picture turns back into characters for
 * wait_for_over_picture to search.
 */
#include "fixture.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <random>

namespace rig {
namespace {

/// Colours that every adaptor with that many can show; black comes first, the others not in the standard order.
std::vector<colour> palette_of(int count) {
    if (count == 2)
        return {black, white};
    if (count == 4)
        return {black, standard_colour(10), standard_colour(12), standard_colour(14)};
    // Seven and 16 share no factor, so i * 7 % 16 gives all sixteen colours once, from 0, 7, 14, 5
    // on. With 256, the index splits into 3, 3 and 2 bits: 100 becomes 4 * 36, 4 * 36 and 1 * 80.
    // Those levels are multiples of four, which the six bits of a VGA colour register hold without
    // loss.
    std::vector<colour> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(
            count == 16 ? standard_colour(i * 7 % 16)
                        : colour{std::uint8_t(i % 8 * 36), std::uint8_t(i / 8 % 8 * 36), std::uint8_t(i / 64 * 80)});
    return colours;
}

} // namespace

settings_change in_all_layouts(const layout_change& change) {
    // The change is captured by value, since the function returned outlives the argument.
    return [change](records::settings_body& settings) {
        for (records::layout_record& layout : settings.global_options.video.layouts())
            change(layout.mode_options);
    };
}

settings_change only_layout(const screen_mode& mode) {
    return [mode](records::settings_body& settings) {
        records::video_options& video = settings.global_options.video;
        video.mode_map_count = 1;
        // The number of trailing zeros is the depth for a power of two: 16 colours give 4 bits,
        // 256 give 8.
        video.mode_map[0].match.pixel_bits = std::countr_zero(unsigned(mode.colours));
        video.mode_map[0].mode_options.video_mode = mode.number;
    };
}

// The number is cast because a std::uint8_t would print as a character, and std::dec undoes
// std::hex, which would otherwise stick to the stream.
std::ostream& operator<<(std::ostream& out, const screen_mode& mode) {
    return out << mode.adaptor << '_' << std::hex << int(mode.number) << std::dec;
}

image viewer_scenario::put_picture(std::string_view name, int width, int height, int colours) {
    // Squares of four pixels, so that a picture of half the size is the same whichever pixels it keeps.
    const std::vector<colour> palette = palette_of(colours);
    // The seed is fixed by the width, so a test gets the same picture on every run. The squares
    // are rounded up to cover the edge: 202 pixels take 51 of them.
    std::minstd_rand random(width);
    const image squares((width + 3) / 4, (height + 3) / 4, [&](int, int) { return palette[random() / 16 % colours]; });
    const image picture(width, height, [&](int x, int y) { return squares.at(x / 4, y / 4); });
    put(name, to_pcx(picture, {colours == 256 ? "-8bit" : colours == 4 ? "-packed" : "-quiet"}, palette));
    return picture;
}

text_screen viewer_scenario::view(std::string_view name) {
    run("CLS");
    run("ECHO Picture: " + std::string(name));
    wait_ticks(3);
    // Taken before the hot key, so that a test can wait for this very screen once the view has
    // ended. The picture itself is not waited for.
    const text_screen before = screen();
    press("Alt-V");
    return before;
}

void viewer_scenario::start_graphics_program(const screen_mode& mode, const std::string& picture) {
    // The mode is looked up in the resident's own settings and the result is dereferenced, so the
    // resident must be installed and must know the mode.
    const int type = resident_settings(*this).global_options.video.find_mode_info(mode.number)->pcx_mode;
    start("KIT mode " + std::to_string(type) + " colors " + picture + " draw " + picture + " 0 0 upset key leave");
}

void viewer_scenario::expect_pixels(const image& expected) {
    const bool has_two_colours = expected == expected.in_black_and_white();
    // Kept outside the check, so that after a timeout it still holds the last difference for the
    // message.
    std::string unlike;
    const auto is_shown = [&] {
        unlike = difference(has_two_colours ? pixels().in_black_and_white() : pixels(), expected);
        return unlike.empty();
    };
    wait_for_idle();
    try {
        wait_until(is_shown, "the picture", std::chrono::seconds(5));
    } catch (const failure&) {
        throw failure("the screen is not as expected: " + unlike);
    }
}

std::vector<std::string> viewer_scenario::text_over_picture() {
    constexpr std::uint8_t graphics_font_vector = 0x43;
    constexpr int glyph_width = 8;
    const int height = guest().peek<std::uint8_t>(linear(0x40, 0x85));
    const auto font = guest().peek<std::uint32_t>(graphics_font_vector * 4);
    // The vector holds offset and segment in its low and high halves, and a glyph takes one byte
    // per line of its height.
    const bytes glyphs = guest().read(linear(font >> 16, font & 0xFFFF), 128 * height);
    std::map<std::string, char> by_shape;
    for (int character = '!'; character < 127; ++character)
        by_shape.emplace(std::string(glyphs.begin() + character * height, glyphs.begin() + (character + 1) * height),
                         char(character));

    // A cell of two colours is a character when either of them, taken for the ink, draws one.
    const image seen = pixels();
    // A cell of one colour is a blank, and a shape that the font lacks becomes a question mark.
    // The leftmost pixel is the high bit, as in the font: x = 3 sets 0x10.
    const auto read_cell = [&](int left, int top) {
        const colour first = seen.at(left, top);
        std::optional<colour> other;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < glyph_width; ++x)
                if (seen.at(left + x, top + y) != first)
                    other = seen.at(left + x, top + y);
        if (!other)
            return ' ';
        for (const colour ink : {first, *other}) {
            std::string shape(height, '\0');
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < glyph_width; ++x)
                    if (seen.at(left + x, top + y) == ink)
                        shape[y] = char(shape[y] | 0x80 >> x);
            if (const auto found = by_shape.find(shape); found != by_shape.end())
                return found->second;
        }
        return '?';
    };
    std::vector<std::string> rows;
    // Rows and columns that would not fit whole are left out.
    for (int top = 0; top + height <= seen.height(); top += height) {
        std::string& row = rows.emplace_back();
        for (int left = 0; left + glyph_width <= seen.width(); left += glyph_width)
            row += read_cell(left, top);
    }
    return rows;
}

void viewer_scenario::wait_for_over_picture(std::string_view text) {
    const auto is_shown = [&] {
        const std::vector<std::string> rows = text_over_picture();
        // The text has to stand within a single row; one that is broken over two is not found.
        return std::ranges::any_of(rows, [&](const std::string& row) { return row.find(text) != std::string::npos; });
    };
    wait_until(is_shown, '"' + std::string(text) + "\" over the picture");
}

} // namespace rig
