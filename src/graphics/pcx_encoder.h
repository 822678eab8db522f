#pragma once

#include "graphics/geometry.h"
#include "pc/file.h"

namespace graphics {

/// Writes an area, which lies on the screen, as a whole PCX file.
[[nodiscard]] bool encode_pcx(const pc::file& file, const rectangle& area);

/// Closes a new file, and deletes it unless it was `written` and closes well.
[[nodiscard]] bool finish_file(pc::file& file, const char* name, bool written);

} // namespace graphics
