#pragma once

// Netpbm is the independent judge of what a PCX file holds.

#include "rig/files.h"
#include "rig/image.h"

namespace rig {

/// Encodes with ppmtopcx, which takes the fewest one-bit planes that hold the colours unless `options` say otherwise:
/// "-8bit", "-packed", "-planes=4", "-stdpalette", "-xpos=5". A `palette` fixes the colours' numbers.
bytes to_pcx(const image& picture, const std::vector<std::string>& options = {},
             const std::vector<colour>& palette = {});

/// Decodes with pcxtoppm.
image from_pcx(const bytes& file);

} // namespace rig
