/*
 * Groups the screens' text attributes into one record of single bytes, which the settings hold as
 * it stands, so moving a member changes the stored layout.
 */
#pragma once

#include <cstdint>

namespace records {

// Every member is a text attribute.

struct menu_colors {
    std::uint8_t text;
    std::uint8_t fields;
    std::uint8_t current;
    std::uint8_t protect;
    std::uint8_t border;
};

struct panel_colors {
    std::uint8_t text;
    std::uint8_t fields;
    std::uint8_t current;
    std::uint8_t protect;
    std::uint8_t border;
    std::uint8_t marked_active;
    std::uint8_t marked_inactive;
};

struct box_colors {
    std::uint8_t text;
    std::uint8_t border;
};

struct color_scheme {
    menu_colors menus;
    panel_colors panels_1;
    panel_colors panels_2;
    box_colors help;
    box_colors messages;
    box_colors errors;
    std::uint8_t filler;
};
// Menus take 5 bytes, two panels 14, three boxes 6 and the filler 1.
static_assert(sizeof(color_scheme) == 26);

} // namespace records
