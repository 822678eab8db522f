#pragma once

// These are drawn over the picture, at the top left, where the BIOS writes text in the picture's mode; their colours
// are then whatever the picture's palette makes of them. In the other modes a text screen takes the picture's place.

namespace resident::viewer {

constexpr const char* no_layout_message = "No layout for PCX file";
constexpr const char* damaged_picture_message = "Error reading PCX file";

/// Centred and wider is the place of a wait that the user may end, printing, and of what ends it.
enum class notice_place : bool { top_left, centred };

/// Tells the user what there is to wait for.
void show_notice(const char* text, notice_place place = notice_place::top_left);

/// Sounds and waits for Esc. The name, if any, goes on a second line.
void show_failure(const char* text, const char* name = nullptr, notice_place place = notice_place::top_left);

} // namespace resident::viewer
