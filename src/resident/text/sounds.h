#pragma once

#include <cstdint>

namespace resident {

enum class sound : std::uint8_t {
    click,   ///< a refused key, a finished drawing, a new name on the screen
    error,   ///< up and down again
    opening, ///< rising
    closing, ///< falling
};

/// Silent while the sounds are switched off.
void play_sound(sound which);

} // namespace resident
