#pragma once

// These are drawn over the picture, at the top left, where the BIOS writes text in the picture's mode; their colours
// are then whatever the picture's palette makes of them. In the other modes a text screen takes the picture's place.

namespace resident::viewer {

/// Tells the user what there is to wait for.
void show_notice(const char* text);

/// The same, wider and centred near the top, for a wait that the user may end.
void show_centred_notice(const char* text);

/// Sounds and waits for Esc. The name, if any, goes on a second line.
void show_failure(const char* text, const char* name = nullptr);

} // namespace resident::viewer
