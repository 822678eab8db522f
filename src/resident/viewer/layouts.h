#pragma once

#include "records/video.h"
#include "resident/viewer/geometry.h"

// A layout is open to a view when it has a video mode, serves the picture's depth, and belongs to the default set or
// to the set that `Data.view_layout` names.

namespace resident::viewer {

/// The smallest open layout that holds the resolution, the named set first; when none holds it, the largest of a set.
records::layout_record* find_layout(int hres, int vres, int bits);

/// Null when the hardware does not have it.
const records::video_mode_info* mode_of(const records::layout_record& layout);

/// The nearest open layout after (`step` 1) or before (-1) this one in the table whose mode exists, of any resolution.
records::layout_record* neighbor_layout(records::layout_record& layout, int step);

/// Where on the screen a picture goes. One that is larger than the viewport gets the whole viewport.
area place_picture(const records::mode_options& options, const extent& screen, const extent& picture);

records::word_rect viewport_of(const area& screen_area, const extent& screen);

} // namespace resident::viewer
