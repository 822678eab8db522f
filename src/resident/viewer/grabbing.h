#pragma once

#include "records/video.h"
#include "resident/viewer/geometry.h"

namespace resident::viewer {

/// Lets the user choose a rectangle, starting from `offered`, and writes it to the next free PCX grab file.
/// Only sounds tell how it went, since the screen is not to be drawn on.
void grab_picture_area(const records::video_mode_info& mode, const area& offered);

} // namespace resident::viewer
