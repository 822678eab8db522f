#pragma once

#include "geometry.h"
#include "picture.h"

#include <functional>

namespace pictures {

/// Fills a picture whose palette is one ramp. `tone` gives each pixel's place on the ramp, from 0 to 1.
void paint_tones(picture& image, const std::function<double(int x, int y)>& tone);

/// Fills a picture and chooses the palette that suits it best, with black first.
void paint_colors(picture& image, const std::function<vector3(int x, int y)>& color);

} // namespace pictures
