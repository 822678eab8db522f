#pragma once

#include "forms/palette.h"
#include "records/colors.h"

namespace screens {

/// The two sets of colours for dialogs. One that opens over another takes the other set.
enum class panel : bool { first, second };

constexpr panel other(panel which) { return which == panel::first ? panel::second : panel::first; }

forms::palette palette_of(panel which);

constexpr forms::palette palette_of(records::box_colors box) { return forms::palette::plain(box.text, box.border); }

constexpr forms::palette palette_of(const records::menu_colors& menus) {
    return {menus.text, menus.fields, menus.current, menus.protect, menus.border};
}

} // namespace screens
