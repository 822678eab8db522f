/*
 * Keeps the shown windows in a chain from the lowest upwards and rebuilds any damaged part of the
 * screen from it. Showing, hiding, moving and resizing all end in repaint_screen, which goes
 * through the damage row by row and lets the windows draw over each other in chain order. A new
 * size or place takes effect on the screen only with show or repaint, which copy frame() into
 * `shown`; all drawing goes by `shown`.
 */
#include "forms/window.h"

#include "forms/display.h"
#include "forms/glyphs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace forms {
namespace {

/// The windows on the screen form a chain from here upwards.
constinit window* lowest = nullptr;

// The shadow takes one more column on the right and one more row below.
constexpr area with_shadow(area frame) { return frame.sized(frame.width + 1, frame.height + 1); }

/// Sets a text into an edge of the border, between blanks where there is room for them.
void inscribe(const pen& ink, int width, std::string_view text) {
    if (text.empty())
        return;
    const pen between_corners = ink.within({ink.row(), 1, width});
    // In an edge of 20 columns a text of 6 starts at column 7, with blanks at 6 and 13. A text
    // wider than the edge starts at 0.
    const int column = std::max(width - int(text.size()), 0) / 2;
    between_corners.fill(column - 1, int(text.size()) + 2, ' ');
    between_corners.write(column, text);
}

} // namespace

// The window must not be in the chain already, since linking it to itself would make the chain
// endless.
void window::show() {
    window** link = &lowest;
    while (*link != nullptr)
        link = &(*link)->above;
    *link = this;
    shown = frame();
    hide_cursor();
    // In three pieces, because each of them lies mostly within one window, which spares painting those below.
    repaint_screen(shown);
    repaint_screen({shown.row, shown.right(), 1, shown.height});
    repaint_screen({shown.bottom(), shown.column, shown.width + 1});
}

// Does nothing for a window that is not shown, so the destructor can call it in any case. The
// window leaves the chain before the repaint; in the destructor `paint` can no longer be called.
void window::hide() {
    if (!is_shown())
        return;
    window** link = &lowest;
    while (*link != this)
        link = &(*link)->above;
    *link = std::exchange(above, nullptr);
    hide_cursor();
    repaint_screen(with_shadow(std::exchange(shown, {})));
}

void window::repaint() {
    if (!is_shown())
        return;
    const area before = std::exchange(shown, frame());
    // With the same frame the shadow has not changed either, so the frame alone is enough.
    if (before == shown)
        return repaint_screen(shown);
    repaint_screen(with_shadow(shown));
    repaint_screen(with_shadow(before));
}

void window::resize(int columns, int rows) { size = size.sized(columns, rows); }

void window::move_to(int row, int column) {
    size = {std::max(row, 0), std::max(column, 0), size.width, size.height};
    is_placed = true;
}

// On 80 by 25 a bordered window of 40 by 10 takes 42 by 12 and is centred at row 6, column 19.
// Placed at column 60 it is moved back to 38, the last column where it still fits.
area window::frame() const {
    const int edges = kind == edge::border ? 2 : 0;
    const int columns = std::min(size.width + edges, display_columns());
    const int rows = std::min(size.height + edges, display_rows());
    const int spare_columns = display_columns() - columns;
    const int spare_rows = display_rows() - rows;
    if (!is_placed)
        return {spare_rows / 2, spare_columns / 2, columns, rows};
    return {std::min<int>(size.row, spare_rows), std::min<int>(size.column, spare_columns), columns, rows};
}

area window::inside() const {
    const area all = frame();
    return kind == edge::none ? all : area(all.row + 1, all.column + 1, all.width - 2, all.height - 2);
}

// Such a window hides everything below it in this row of the damage. Its shadow does not count,
// because it only darkens what is there.
bool window::covers(int row, area damage) const {
    return shown.has_row(row) && shown.column <= damage.column && shown.right() >= damage.right();
}

void window::compose(const pen& screen) {
    // The shadow comes first, as it falls on the windows already composed and also on rows and
    // columns outside the frame, where the next test returns.
    if (kind == edge::border)
        paint_shadow(screen);
    if (!screen.reaches(shown))
        return;
    pen ink = screen.within(shown);
    if (kind == edge::border) {
        paint_border(ink);
        const area contents(1, 1, shown.width - 2, shown.height - 2);
        if (!ink.reaches(contents))
            return;
        ink = ink.within(contents);
    }
    ink.set_color(colors.text);
    ink.fill(0, shown.width, ' ');
    paint(ink);
}

void window::paint_border(pen ink) const {
    const int columns = shown.width - 2;
    const int rows = shown.height - 2;
    // Counted from the first row inside, so the top edge is -1 and the bottom edge equals `rows`.
    const int row = ink.row() - 1;
    ink.set_color(colors.border);
    paint_box(ink, columns, rows);
    if (row < 0 || row == rows)
        return inscribe(ink, columns, row < 0 ? title : prompt);
    if (is_divided_at(row)) {
        ink.put(0, glyph::left_tee);
        ink.put(columns + 1, glyph::right_tee);
    }
    // Rows below the visible lines, such as those of the buttons, keep the plain border.
    if (scroll_bar != nullptr && row < scroll_bar->visible)
        ink.put(columns + 1, scroll_bar->bar_cell(row, scroll_bar->visible));
}

// It lies one row down and one column to the right: a frame on rows 5 to 9 darkens its right side
// on rows 6 to 9 and the whole of row 10.
void window::paint_shadow(const pen& screen) const {
    if (screen.row() == shown.bottom())
        screen.shade(shown.column + 1, shown.width);
    else if (shown.has_row(screen.row() - 1))
        screen.shade(shown.right(), 1);
}

void window::repaint_screen(area damage) {
    // Only the right and bottom need cutting, since frames never start at a negative row or
    // column. The shadow column of a window at the right edge of the screen shrinks to width 0
    // here.
    damage = damage.sized(std::min(damage.right(), display_columns()) - damage.column,
                          std::min(damage.bottom(), display_rows()) - damage.row);
    if (damage.width == 0)
        return;
    // Each row is put together here and written once, so nothing flickers.
    std::array<pc::text_cell, max_columns> cells{};
    const pointer_hidden hidden;
    for (int row = damage.row; row < damage.bottom(); ++row) {
        // The last window that covers the row wins, being the highest; drawing starts there, or at
        // the lowest if none covers it.
        window* first = lowest;
        for (window* each = lowest; each != nullptr; each = each->above)
            if (each->covers(row, damage))
                first = each;
        const pen screen(cells.data(), row, damage);
        for (window* each = first; each != nullptr; each = each->above)
            each->compose(screen);
        write_to_display(row, damage.column, std::span(cells).subspan(damage.column, damage.width));
    }
}

void repaint_all() { window::repaint_screen({0, 0, display_columns(), display_rows()}); }

// The size is that of the inside, so the edges are rows 0 and height + 1. Rows between them get
// only their two side cells, and the inside stays as it was.
void paint_box(const pen& ink, int width, int height) {
    const bool is_top = ink.row() == 0;
    const bool is_edge = is_top || ink.row() == height + 1;
    if (is_edge)
        ink.fill(1, width, glyph::horizontal);
    ink.put(0, is_top ? glyph::top_left : is_edge ? glyph::bottom_left : glyph::vertical);
    ink.put(width + 1, is_top ? glyph::top_right : is_edge ? glyph::bottom_right : glyph::vertical);
}

} // namespace forms
