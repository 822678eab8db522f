/*
 * Breaks a far text into lines, sizes a window for them and draws them one row at a time. The
 * constructor reads the whole text through read_line to count the lines and find the widest; a
 * lay_out has to follow before the window is shown, since it sets the view. Line starts are not
 * stored: next_line and next_offset mark where reading goes on, and paint rewinds them when it
 * needs an earlier line.
 */
#include "forms/text_window.h"

#include "forms/display.h"
#include "forms/glyphs.h"

#include <algorithm>

namespace forms {
namespace {

constexpr int margin = 1;
constexpr int border_rows = 2;
constexpr int sideways_step = 5;

} // namespace

// The measuring leaves next_line at the end, so the first paint starts over. wrap_width has to lie
// between 1 and longest_line, because read_line takes one character more than that into its
// buffer.
text_window::text_window(const palette& colors, pc::far_pointer text, int length, int wrap_width)
    : form(colors), text(text), length(length), wrap_width(wrap_width) {
    line_text buffer;
    while (next_offset < length)
        widest = std::max(widest, int(read_line(buffer).size()));
    lines.count = next_line;
}

text_window::text_window(const palette& colors, std::string_view text, int wrap_width)
    : text_window(colors, pc::address_of(text.data()), int(text.size()), wrap_width) {}

void text_window::lay_out(gap between) {
    int buttons_width = 0;
    for (const field* each = first_field(); each != nullptr; each = each->next_field())
        buttons_width = each->place.right();
    // One row for the gap and one for the buttons: on a screen of 25 rows this leaves 21 for the
    // text.
    const int rows_below = buttons_width > 0 ? 2 : 0;
    lines.visible = std::min(lines.count, display_rows() - border_rows - rows_below);
    view = {0, margin, widest, lines.visible};
    scroll_bar = lines.visible < lines.count ? &lines : nullptr;
    has_rule = between == gap::rule;
    resize(std::max(widest, buttons_width) + 2 * margin, view.height + rows_below);
    // This follows resize because it needs the new width and height. With 40 columns of text and
    // 20 of buttons the width is 42, and each button moves right by 11.
    for (field* each = first_field(); each != nullptr; each = each->next_field())
        each->place = {height() - 1, each->place.column + (width() - buttons_width) / 2, each->place.width};
}

void text_window::lay_out(int columns, int rows) {
    lines.visible = rows;
    view = {0, margin, columns - 2 * margin, rows};
    scroll_bar = &lines;
    resize(columns, rows);
}

std::string_view text_window::read_line(line_text& buffer) {
    // One character more than fits tells whether the line ends between two words.
    const std::size_t taken = std::min(wrap_width + 1, length - next_offset);
    pc::far_copy(pc::address_of(&buffer), text + next_offset, taken);
    const std::string_view ahead(buffer.c_str(), taken);
    std::size_t end = ahead.find('\n');
    // At a width of 5, "hello world" is taken as "hello ", and the blank at 5 lets the word stand
    // whole. "abcdefgh" has no blank and is cut after five characters, with none skipped.
    if (end == std::string_view::npos && int(taken) > wrap_width)
        end = ahead.rfind(' ');
    const bool has_separator = end != std::string_view::npos;
    if (!has_separator)
        end = std::min<std::size_t>(taken, wrap_width);
    next_offset += int(end) + (has_separator ? 1 : 0);
    ++next_line;
    return {ahead.data(), end};
}

void text_window::paint(pen ink) {
    if (const int wanted = lines.top + ink.row(); ink.reaches(view) && wanted < lines.count) {
        // Only going back costs a new start from the top. For rows in order the loop below has
        // nothing to skip.
        if (wanted < next_line)
            next_line = next_offset = 0;
        line_text buffer;
        while (next_line < wanted)
            read_line(buffer);
        ink.within(view).write(-first_column, read_line(buffer));
    }
    if (is_divided_at(ink.row()))
        ink.fill(0, width(), glyph::horizontal);
    form::paint(ink);
}

bool text_window::intercept(const event& input) {
    if (scroll_bar == nullptr)
        return false;
    switch (input.code) {
    case key::home: lines.scroll_by(-lines.count); break;
    case key::end: lines.scroll_by(lines.count); break;
    case key::up: lines.scroll_by(-1); break;
    case key::down: lines.scroll_by(1); break;
    case key::page_up: lines.scroll_by(-lines.visible); break;
    case key::page_down: lines.scroll_by(lines.visible); break;
    case key::left: scroll_sideways(-sideways_step); break;
    case key::right: scroll_sideways(sideways_step); break;
    case key::ctrl_left: scroll_sideways(-widest); break;
    case key::ctrl_right: scroll_sideways(widest); break;
    default:
        // Column width() is the first one past the inside, which is the border with the scroll
        // bar.
        if (!input.is_click() || !input.is_in({0, width(), 1, view.height}))
            return false;
        lines.scroll_by(lines.rows_for_click(input.row, view.height));
        repeat_click();
    }
    return true;
}

void text_window::scroll_sideways(int columns) {
    // With 90 columns of text in a view of 60 the first column stays within 0 and 30. Text
    // narrower than the view stays at 0.
    first_column = std::clamp(first_column + columns, 0, std::max(widest - view.width, 0));
}

} // namespace forms
