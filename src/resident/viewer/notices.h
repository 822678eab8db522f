#pragma once

// These go to a text screen, which takes the picture's place: over a picture a box would have whatever colours the
// palette gives it, and there are graphics modes in which the BIOS cannot write at all.

namespace resident::viewer {

/// Tells the user what there is to wait for.
void show_notice(const char* text);

/// Sounds and waits for Esc.
void show_failure(const char* text);

} // namespace resident::viewer
