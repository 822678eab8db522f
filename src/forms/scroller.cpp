/*
 * Keeps the first visible row within bounds and converts between rows and the cells of the scroll
 * bar.
 */
#include "forms/scroller.h"

#include "forms/glyphs.h"

#include <algorithm>

namespace forms {

int scroller::last_top() const { return std::max(count - visible, 0); }

void scroller::scroll_by(int rows) { top = std::clamp(top + rows, 0, last_top()); }

// With 10 rows visible from row 0, revealing row 12 moves the top to 3.
void scroller::reveal(int row) { scroll_by(std::clamp(top, row - visible + 1, row) - top); }

int scroller::thumb(int height) const {
    const int travel = height - 3;
    // Rounds to the nearest cell: height 10, last top 20 and top 10 give 1 + (70 + 10) / 20 = 5.
    // Top 0 is kept apart, as last_top() may then be 0.
    return 1 + (top == 0 ? 0 : (top * travel + last_top() / 2) / last_top());
}

char scroller::bar_cell(int cell, int height) const {
    if (cell == 0)
        return glyph::arrow_up;
    if (cell == height - 1)
        return glyph::arrow_down;
    return last_top() > 0 && cell == thumb(height) ? glyph::block : glyph::light_shade;
}

int scroller::rows_for_click(int cell, int height) const {
    if (cell == 0)
        return -1;
    if (cell == height - 1)
        return 1;
    return std::clamp(cell - thumb(height), -1, 1) * visible;
}

} // namespace forms
