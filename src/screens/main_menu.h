/*
 * Gives out the menu bar's contents as a view of constant menus.
 */
#pragma once

#include "forms/menu_bar.h"

#include <span>

namespace screens {

std::span<const forms::menu> main_menu();

} // namespace screens
