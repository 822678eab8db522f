#pragma once

#include "graphics/surface.h"

namespace graphics {

/// Copies as much of a surface in EMS from `origin` on as fits into `area`. Its only plane goes to all of the screen's.
[[nodiscard]] bool copy_to_screen(const surface& source, point origin, const rectangle& area);

/// Copies the whole screen into a surface in EMS that is at least as large and has its format.
[[nodiscard]] bool copy_from_screen(const surface& target);

} // namespace graphics
