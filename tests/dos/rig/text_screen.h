#pragma once

#include "rig/files.h"

#include <iosfwd>
#include <optional>

namespace rig {

/// A place on a text screen; the top left is 0, 0.
struct cell {
    int column;
    int row;

    constexpr cell moved(int right, int down) const { return {column + right, row + down}; }
    bool operator==(const cell&) const = default;
};

/// A copy of a text page. Its text is UTF-8, so that borders and arrows are written as they look.
class text_screen {
public:
    /// `cells` holds a character and an attribute for each place, as video memory does.
    text_screen(int columns, bytes cells) : columns_(columns), cells_(std::move(cells)) {}

    int columns() const { return columns_; }
    int rows() const { return static_cast<int>(cells_.size()) / 2 / columns_; }
    const bytes& cells() const { return cells_; }

    std::uint8_t character(cell place) const { return byte_of(place, 0); }
    std::uint8_t attribute(cell place) const { return byte_of(place, 1); }
    std::uint8_t attribute_of(std::string_view text) const { return attribute(locate(text)); }

    std::string text_at(cell start, int length) const;

    /// Without the spaces at its end.
    std::string line(int row) const;
    std::string line_with(std::string_view text) const { return line(locate(text).row); }
    std::string text() const;

    std::optional<cell> find(std::string_view text, int first_row = 0) const;
    bool contains(std::string_view text) const { return find(text).has_value(); }

    /// Like `find`, but fails when the text is not there.
    cell locate(std::string_view text, int first_row = 0) const;

    /// Compares attributes too.
    bool operator==(const text_screen&) const = default;

private:
    std::uint8_t byte_of(cell place, int which) const;

    int columns_;
    bytes cells_;
};

std::ostream& operator<<(std::ostream& out, cell place);
std::ostream& operator<<(std::ostream& out, const text_screen& screen);

} // namespace rig
