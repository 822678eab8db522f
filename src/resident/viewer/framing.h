#pragma once

#include "resident/viewer/geometry.h"

namespace resident::viewer {

enum class zoom_step { in = -1, out = 1 };

/// How large a picture is shown, and which part of it.
struct framing {
    extent visible_size;
    position pan = {};  ///< the pixel at the top left of the screen area
    int zoom_level = 0; ///< the sum of the steps taken

    /// Doubles or halves. False, with nothing changed, when the picture would become too small or too large.
    [[nodiscard]] bool zoom(zoom_step step);

    /// Pulls the picture back over the screen area, as far as it can cover it.
    void clamp_pan(const area& screen_area);
};

} // namespace resident::viewer
