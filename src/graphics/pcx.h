#pragma once

#include "graphics/geometry.h"

namespace graphics {

/// Draws a PCX file with its top left corner at `corner`, clipped to the screen. False when the file cannot be read, is
/// damaged or has more colours than the screen; the rows before the damage are drawn.
[[nodiscard]] bool pcx_decode_to_screen(const char* name, point corner);

/// Writes a part of the screen, with the palette in use, as a PCX file. A failure leaves no file.
[[nodiscard]] bool pcx_encode_from_screen(const char* name, const rectangle& area);

} // namespace graphics
