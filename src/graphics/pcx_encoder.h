#pragma once

#include "graphics/geometry.h"
#include "pc/file.h"

namespace graphics {

/// Writes an area, which lies on the screen, as a whole PCX file.
[[nodiscard]] bool encode_pcx(const pc::file& file, const rectangle& area);

} // namespace graphics
