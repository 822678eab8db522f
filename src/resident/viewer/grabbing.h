#pragma once

#include "records/video.h"
#include "resident/viewer/geometry.h"
#include "runtime/path.h"

#include <cstdint>

namespace resident::viewer {

enum class grab_outcome : std::uint8_t { cancelled, written, failed };

/// Lets the user choose a rectangle, starting from `offered`, and writes it to the next free PCX grab file: `name`, or
/// on failure the name last tried. Nothing is drawn over the screen.
grab_outcome grab_picture_area(const records::video_mode_info& mode, const area& offered, runtime::path& name);

} // namespace resident::viewer
