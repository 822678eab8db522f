#pragma once

#include "forms/area.h"

#include <string_view>

namespace forms {

/// A piece of a form's fixed text. A form's labels are one constant table.
struct label {
    area place;
    const char* text; ///< null: a line, which runs down when it is one column wide

    consteval label(int row, int column, const char* text)
        : place(row, column, int(std::string_view(text).size())), text(text) {}

    constexpr explicit label(area line) : place(line), text(nullptr) {}
};

constexpr label rule(int row, int column, int length) { return label({row, column, length}); }
constexpr label vertical_rule(int row, int column, int length) { return label({row, column, 1, length}); }

} // namespace forms
