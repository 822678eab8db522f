#pragma once

#include "graphics/surface.h"

namespace graphics {

/// Gives each pixel of one surface in EMS the colour at the same relative place of another. False when their formats
/// differ, or when the source is more than about 240 times as wide. Never inlined, so that a caller whose own code lies
/// in the page frame can keep this elsewhere.
[[nodiscard, gnu::noinline]] bool rescale(const surface& target, const surface& source);

} // namespace graphics
