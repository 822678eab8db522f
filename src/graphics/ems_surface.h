#pragma once

#include "graphics/surface.h"

namespace graphics {

/// Finds EMS for a surface whose size, bits and planes are set, and sets the rest.
[[nodiscard]] bool allocate_surface(surface& pixels);

/// Does nothing to a surface without EMS.
void release_surface(surface& pixels);

} // namespace graphics
