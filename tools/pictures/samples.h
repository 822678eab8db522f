#pragma once

#include "picture.h"

namespace pictures {

/// Ray-traced balls on a chequered floor: 320 x 200 in 256 colours.
picture spheres();

/// Mountains over a lake: 640 x 480 in 16 colours.
picture sunset();

/// A spiral of the Mandelbrot set, larger than the screen: 1024 x 768 in 16 colours.
picture fractal();

/// An engraved knot for the printer: 640 x 480 in black and white.
picture knot();

} // namespace pictures
