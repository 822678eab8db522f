/*
 * Draws characters, fills and shadows into one screen row. within() makes a pen for a nested area
 * by shifting the origin and narrowing the limits; drawing then takes columns relative to that
 * area and clips them in screen columns, with `right` exclusive.
 */
#include "forms/pen.h"

#include "forms/display.h"

#include <algorithm>

namespace forms {
namespace {

constexpr attribute shadow_color = 0x08;

} // namespace

pen::pen(pc::text_cell* cells, int row, area damage)
    : cells(cells), drawn_row(row), left(damage.column), right(damage.right()) {}

bool pen::reaches(area place) const {
    return place.has_row(drawn_row) && origin + place.column < right && origin + place.right() > left;
}

pen pen::within(area place) const {
    pen inner = *this;
    inner.drawn_row -= place.row;
    inner.origin += place.column;
    // When the areas do not overlap, `right` ends up no greater than `left`, and the drawing
    // methods draw nothing.
    inner.left = std::max(left, inner.origin);
    inner.right = std::min(right, inner.origin + place.width);
    return inner;
}

void pen::set_color(attribute color) { ink = displayed_color(color); }

void pen::write(int column, std::string_view text) const {
    const int start = origin + column;
    const int end = std::min(start + int(text.size()), right);
    pc::text_cell* const row_cells = cells;
    const attribute color = ink;
    for (int at = std::max(start, left); at < end; ++at)
        row_cells[at] = {text[at - start], color};
}

void pen::fill(int column, int count, char character) const {
    const int start = std::max(origin + column, left);
    const int end = std::min(origin + column + count, right);
    // Clipping can put the end before the start, which std::fill must not be given.
    if (start < end)
        std::fill(cells + start, cells + end, pc::text_cell{character, ink});
}

void pen::shade(int column, int count) const {
    const int end = std::min(origin + column + count, right);
    // Only the colour changes; the characters stay readable under the shadow.
    for (int at = std::max(origin + column, left); at < end; ++at)
        cells[at].attribute = shadow_color;
}

} // namespace forms
