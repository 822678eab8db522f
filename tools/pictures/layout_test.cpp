/*
 * Draws a test card for a given colour depth and builds the text screen that goes with it.
 * test_card picks the screens and the palette, then paints one picture in layers: the dotted grid,
 * the colour bars and last the frames with their labels, so that later layers cover earlier ones.
 * The helpers share the card by reference and write palette numbers into it without clipping, so
 * positions must lie inside its extent. test_screen_file works apart from the card: it fills a
 * text_page and returns its bytes.
 */
#include "layout_test.h"

#include "geometry.h"
#include "pc/video.h"
#include "records/text_screen.h"

#include <string_view>

namespace pictures {
namespace {

/// From the largest to the smallest.
std::vector<size> screens_with(int colors) {
    switch (colors) {
    case 2: return {{800, 600}, {720, 348}, {640, 480}, {640, 350}, {640, 200}, {320, 200}};
    case 4: return {{320, 200}};
    case 16: return {{800, 600}, {640, 480}, {640, 350}, {640, 200}, {320, 200}};
    default: return {{800, 600}, {640, 480}, {640, 400}, {640, 350}, {320, 200}};
    }
}

// Bits 4, 2 and 1 switch on red, green and blue, and bit 8 adds 0x55 to all three: index 9 gives
// {0x55, 0x55, 0xFF}. Index 6 has its green halved to {0xAA, 0x55, 0}, or it would be a dark
// yellow instead of brown.
rgb text_color(int index) {
    constexpr int brown = 6;
    const auto level = [&](int bit) { return std::uint8_t((index & bit ? 0xAA : 0) + (index & 8 ? 0x55 : 0)); };
    return {level(4), index == brown ? std::uint8_t(0x55) : level(2), level(1)};
}

/// Four rows of sixty: greys, then the hues dark, pure and pale.
rgb chart_color(int index) {
    const int row = index / 60;
    const double along = index % 60 / 60.0;
    const auto level = [&](double peak) {
        // The channels peak a third of a turn apart. Index 120 is row 2 with `along` at 0, so red
        // is full while green and blue, at 0.5 + cos(120°), come to 0. The row selects one of four
        // shares, so the index must stay below 240.
        const double hue = clamp_unit(0.5 + std::cos(full_turn * (along - peak)));
        const double shares[] = {along, hue / 2, hue, (1 + hue) / 2};
        return std::uint8_t(255 * shares[row]);
    };
    return {level(0), level(1.0 / 3), level(2.0 / 3)};
}

std::vector<rgb> palette_of(int colors) {
    if (colors == 2)
        return {text_color(0), text_color(15)};
    if (colors == 4) // By the CGA's convention, 60h in the second colour's red asks for bright cyan, magenta and white.
        return {text_color(0), {0x60, 0xFF, 0xFF}, text_color(13), text_color(15)};
    std::vector<rgb> palette(colors);
    for (int index = 0; index < colors; ++index)
        palette[index] = index < 16 ? text_color(index) : chart_color(index - 16);
    return palette;
}

// Pixels are stored row after row, so an area that crossed the right edge would run on into the
// next row.
void fill(picture& card, int left, int top, size area, int color) {
    for (int y = top; y < top + area.height; ++y)
        std::fill_n(&card.at(left, y), area.width, color);
}

// On rows divisible by 40 the dots stand 4 apart, on the others 40 apart, which makes dotted
// squares of 40 by 40.
void draw_grid(picture& card, int color) {
    for (int y = 0; y < card.extent.height; y += 4)
        for (int x = 0; x < card.extent.width; x += y % 40 == 0 ? 4 : 40)
            card.at(x, y) = color;
}

/// Sixteen bars, in which few colours take turns in ever wider stripes; under them the rest of a large palette.
void draw_colors(picture& card, int left) {
    constexpr int top = 138;
    const int colors = int(card.palette.size());
    for (int x = 0; x < 300; ++x) {
        const int bar = x * 16 / 300;
        // With few colours the stripes are 1 pixel wide in bars 0 and 1 and grow to 8 pixels in
        // bars 14 and 15.
        fill(card, left + x, top, {1, 28}, colors >= 16 ? bar : x / (bar / 2 + 1) % colors);
    }
    // `colors` is signed, so with 16 or fewer this loop does nothing. With 256 it lays four rows
    // of sixty patches over the lower 20 lines of the bars and leaves the upper 8 visible.
    for (int index = 0; index < colors - 16; ++index)
        fill(card, left + index % 60 * 5, top + 8 + index / 60 * 5, {5, 5}, 16 + index);
}

/// Draws digits and the letter x. Each octal digit of a glyph is one of its five rows.
void draw_label(picture& card, int right, int top, std::string_view text, int color) {
    constexpr int digits[] = {075557, 026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};
    constexpr int letter_x = 005250;
    int left = right - 8 * int(text.size());
    for (const char c : text) {
        const int glyph = c == 'x' ? letter_x : digits[c - '0'];
        // Dot 0 is the top left one and sits in bit 14. The digit 1, 026227, reads from top to
        // bottom as 010, 110, 010, 010, 111. Unset dots are painted in colour 0, which keeps the
        // grid from showing through a glyph.
        for (int dot = 0; dot < 15; ++dot)
            fill(card, left + dot % 3 * 2, top + dot / 3 * 2, {2, 2}, glyph >> (14 - dot) & 1 ? color : 0);
        left += 8;
    }
}

void mark_screen(picture& card, size screen, int color) {
    const auto [width, height] = screen;
    fill(card, 0, 0, {width, 1}, color);
    fill(card, 0, 0, {1, height}, color);
    fill(card, 0, height - 1, {width, 1}, color);
    fill(card, width - 1, 0, {1, height}, color);
    fill(card, width / 2 - 8, height / 2 - 1, {16, 2}, color);
    fill(card, width / 2 - 1, height / 2 - 8, {2, 16}, color);
    draw_label(card, width - 4, height - 17, std::to_string(width) + 'x' + std::to_string(height), color);
}

class text_page {
public:
    static constexpr int columns = 80;
    static constexpr int rows = 25;

    void write(int column, int row, std::string_view text, std::uint8_t attribute) {
        for (const char c : text)
            cells[row * columns + column++] = {c, attribute};
    }

    text_page() { cells.fill({' ', 0x07}); }

    std::string file() const {
        return bytes_of(records::text_screen_header{.last_column = 1 - columns, .last_row = 1 - rows}) +
               bytes_of(cells);
    }

private:
    std::array<pc::text_cell, columns * rows> cells;
};

} // namespace

picture test_card(int colors) {
    const std::vector<size> screens = screens_with(colors);
    picture card{screens.front(), screens.back(), palette_of(colors)};
    draw_grid(card, colors >= 16 ? 8 : 1);
    // Only whole copies are drawn: a card 800 wide gets two, at 0 and 320.
    for (int left = 0; left + low_resolution.width <= card.extent.width; left += low_resolution.width)
        draw_colors(card, left + 10);
    // The five screens of the larger depths take colours 15 down to 11, which tells their
    // overlapping frames apart.
    int bright = 15;
    for (const size screen : screens)
        mark_screen(card, screen, colors >= 16 ? bright-- : colors - 1);
    return card;
}

// The text fits the narrowest screen and ends above the card's colours. It comes in several attributes, so that a
// layout's choice of text can be tried too.
std::string test_screen_file(int colors) {
    constexpr std::pair<std::string_view, std::string_view> keys[] = {
        {"M", "Move the picture's area"}, {"R", "Resize the picture's area"}, {"T", "Text on or off"},
        {"L", "Move the text"},           {"C", "Next text color"},           {"F", "Next font"},
        {"X", "Solid or XOR text"},       {"F1", "All the viewer's keys"},    {"F3", "Keep the changes and return"},
        {"Esc", "Return without them"},
    };
    text_page page;
    page.write(2, 1, "Layout test, " + std::to_string(colors) + " colors", 0x0E);
    int row = 3;
    for (const auto& [key, meaning] : keys) {
        page.write(2, row, key, 0x0F);
        page.write(7, row++, meaning, 0x07);
    }
    return page.file();
}

} // namespace pictures
