/*
 * Prepares a fake PC on which forms can run, feeds them queued keys and reads back what they drew.
 * Keys pass from type() into a queue, and the keyboard service hands them out when a form asks.
 * Text is read from the video memory of the active page.
 */
#include "desk.h"

#include "pc/bios_data.h"
#include "pc/keyboard.h"

#include <map>

namespace {

using forms::key;

constexpr int columns = 80;
constexpr std::uint16_t insert_key = 0x5200;
constexpr std::uint16_t clock_port = 0x40;
constexpr fake::port_write tone_starts{0x43, 0xB6};

const std::map<std::string_view, key> key_names{
    {"Up", key::up},          {"Down", key::down},      {"Left", key::left},        {"Right", key::right},
    {"Home", key::home},      {"End", key::end},        {"PgUp", key::page_up},     {"PgDn", key::page_down},
    {"Del", key::del},        {"Ins", key{insert_key}}, {"Esc", key::escape},       {"F3", key::f3},
    {"Back", key::shift_tab}, {"Plus", key::gray_plus}, {"Minus", key::gray_minus}, {"Alt-C", key{0x2E00}},
    {"F1", key::f1},
};

} // namespace

desk::desk() {
    pc::poke8(pc::bios_data::video_mode, pc::color_text_mode);
    pc::poke8(pc::bios_data::screen_columns, columns);
    pc::poke16(pc::bios_data::crt_port, 0x3D4);
    // Reports a null address for whichever interrupt vector is asked for.
    machine.functions[0x35] = [](pc::registers& call) { call.es = call.bx = 0; };
    machine.services[pc::service::video] = [](pc::registers&) {};
    machine.services[pc::service::keyboard] = [this](pc::registers& call) { answer_keyboard(call); };
    machine.on_port_write = [this](fake::port_write written) { beeps += written == tone_starts; };
    // The clock port counts down by one per read, 0xFF, 0xFE and so on, so code that waits for it
    // to change gets on.
    machine.on_port_read = [count = 0](std::uint16_t port) mutable { return port == clock_port ? --count : 0; };
    // Built last, when the screen data, services and ports that it may use are in place.
    display.emplace();
}

void desk::answer_keyboard(pc::registers& call) {
    if (waiting.empty())
        throw std::runtime_error("the form waits for another key");
    // Function 0 removes the key, while the others just look at it and find it again next time.
    const bool takes_key = pc::high_byte(call.ax) == 0;
    call.ax = waiting.front();
    if (!takes_key)
        return;
    waiting.pop_front();
    // Toggled when the key is taken, not when it is looked at, so one press counts once.
    if (call.ax == insert_key)
        *machine.at(pc::bios_data::shift_flags) ^= unsigned(pc::shift_key::insert);
}

void desk::type(std::string_view keys) {
    while (!keys.empty()) {
        // "{Down}" has length 6 and the name "Down" within it. A brace must be closed, and cannot
        // itself be typed.
        const std::size_t length = keys.front() == '{' ? keys.find('}') + 1 : 1;
        waiting.push_back(length == 1 ? keys.front() : unsigned(key_names.at(keys.substr(1, length - 2))));
        keys.remove_prefix(length);
    }
}

forms::result desk::fill_in(forms::form& form, std::string_view keys) {
    type(keys);
    type("{F3}");
    const forms::result reason = form.run();
    // A key may have ended the form early; what is left, the added F3 included, would reach the
    // next form.
    waiting.clear();
    return reason;
}

std::string desk::shown(const forms::form& form, forms::area place) {
    const int first = (form.inside().row + place.row) * columns + form.inside().column + place.column;
    std::string text;
    // A cell is a character byte and a colour byte: row 3, column 13 is cell 253, at byte 506.
    for (int cell = first; cell < first + place.width; ++cell)
        text += char(pc::peek8(pc::active_text_page() + 2 * cell));
    return text;
}
