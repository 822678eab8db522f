#include "resident/viewer/notices.h"

#include "resident/text/message_box.h"

namespace resident::viewer {
namespace {

constexpr std::uint8_t width = 38;
constexpr pc::cell_position top_left{1, 1};

} // namespace

void show_notice(const char* text) {
    message_box({{box_option::error, box_option::placed, box_option::silent, box_option::no_wait}, width, top_left},
                text);
}

void show_centred_notice(const char* text) {
    constexpr std::uint8_t wide = 40;
    message_box({{box_option::error, box_option::silent, box_option::no_wait}, wide}, text);
}

void show_failure(const char* text, const char* name) {
    message_box({{box_option::error, box_option::placed}, width, top_left}, text, name);
}

} // namespace resident::viewer
