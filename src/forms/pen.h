#pragma once

#include "forms/area.h"
#include "forms/palette.h"
#include "pc/video.h"

#include <string_view>

namespace forms {

/// Draws into one row of the screen while that row is put together. All that falls outside its area is dropped.
class pen {
public:
    /// `cells` is the whole screen row, of which only the columns of `damage` are wanted.
    pen(pc::text_cell* cells, int row, area damage);

    /// The row being drawn, counted like the columns from the corner of the pen's area.
    int row() const { return drawn_row; }

    /// Whether anything drawn in `place` would show.
    bool reaches(area place) const;

    /// A pen whose area is `place`.
    pen within(area place) const;

    void set_color(attribute color);

    void write(int column, std::string_view text) const;
    void fill(int column, int count, char character) const;
    void put(int column, char character) const { fill(column, 1, character); }

    /// Darkens what was drawn before.
    void shade(int column, int count) const;

private:
    pc::text_cell* cells;
    int drawn_row;
    int origin = 0; ///< like the next two, a screen column
    int left;
    int right;
    attribute ink = 0;
};

} // namespace forms
