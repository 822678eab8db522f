#pragma once

#include "graphics/surface.h"

namespace graphics {

enum class copy_direction : bool { to_screen, from_screen };

/// Copies between `area` of the screen and as much of a surface in EMS, from `origin` on, as fits into it. The only
/// plane of a surface goes to all planes of the screen. From the screen, `origin` must lie on a byte.
[[nodiscard]] bool copy_area(const surface& pixels, point origin, const rectangle& area, copy_direction direction);

} // namespace graphics
