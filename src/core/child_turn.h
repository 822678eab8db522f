#pragma once

#include "forms/display.h"

#include <string_view>

namespace core {

/// While this lives the screen is a child program's, with the banner at its top.
class child_turn {
public:
    explicit child_turn(std::string_view banner);
    ~child_turn();

private:
    forms::display_hand_over screen;
};

} // namespace core
