#pragma once

namespace forms {

/// Which of many rows are in view, and the scroll bar that tells it.
struct scroller {
    int top = 0;
    int count = 0;
    int visible = 0;

    /// Stops at either end.
    void scroll_by(int rows);

    /// Scrolls as little as it takes.
    void reveal(int row);

    /// One cell of a scroll bar that is `height` cells high: an arrow at either end, a thumb between them.
    char bar_cell(int cell, int height) const;

    /// How far a click on that cell scrolls: a row on an arrow, a page beside the thumb.
    int rows_for_click(int cell, int height) const;

private:
    int last_top() const;
    int thumb(int height) const;
};

} // namespace forms
