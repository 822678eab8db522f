/*
 * Turns the place of a notice into the style of a message box, which is marked as an error box for
 * waits and failures alike, and passes the text on.
 */
#include "resident/viewer/notices.h"

#include "resident/text/message_box.h"

namespace resident::viewer {
namespace {

/// An error box that is not placed is centred near the top.
box_style style_at(notice_place place, runtime::flags<box_option> options) {
    constexpr std::uint8_t top_left_width = 38;
    constexpr std::uint8_t centred_width = 40;
    constexpr pc::cell_position top_left{1, 1};
    options.set(box_option::error);
    if (place == notice_place::centred)
        return {options, centred_width};
    options.set(box_option::placed);
    return {options, top_left_width, top_left};
}

} // namespace

void show_notice(const char* text, notice_place place) {
    message_box(style_at(place, {box_option::silent, box_option::no_wait}), text);
}

void show_failure(const char* text, const char* name, notice_place place) {
    // The empty set leaves out silent and no_wait, so this box sounds and holds until the user
    // answers.
    message_box(style_at(place, {}), text, name);
}

} // namespace resident::viewer
