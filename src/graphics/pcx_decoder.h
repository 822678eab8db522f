#pragma once

#include "graphics/pcx_reader.h"
#include "graphics/surface.h"

namespace graphics {

/// Draws the reader's picture on a surface that has at least its depth, clipped to that surface. A two-colour picture
/// gets the surface's first and last colour.
[[nodiscard]] bool decode_pcx(pcx_reader& reader, const surface& target, point corner);

} // namespace graphics
