#pragma once

#include "picture.h"

namespace pictures {

/// The picture with which a layout of 2, 4, 16 or 256 colours is tried out.
///
/// The viewer never makes a picture's area larger than the picture, so the card is as large as the largest screen of
/// its depth. From its top left corner it marks the edges and the centre of every smaller one.
picture test_card(int colors);

/// The grabbed text screen that lies under the test card, and over it when the layout keeps text.
std::string test_screen_file(int colors);

} // namespace pictures
