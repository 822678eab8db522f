#pragma once

#include "records/video.h"
#include "resident/viewer/geometry.h"

namespace resident::viewer {

/// What the arrow keys do at first. M and R switch between the first two.
enum class select_mode { resize, move, move_text };

/// Lets the user change a rectangle on the graphics screen, with the keys or the mouse, and leaves every pixel as it
/// was. False when the user cancels; the rectangle is then unchanged. Text moves in steps of `cell_size`.
bool select_area(area& chosen, const records::video_mode_info& mode, select_mode how, const extent& cell_size = {1, 1});

/// Moves a side of the rectangle, or only its end, by as much of `distance` as there is room for. False without any.
bool nudge(interval& side, int distance, int screen_size, select_mode how);

} // namespace resident::viewer
