/*
 * Merges the keyboard and the mouse into one stream of events by polling both until one has
 * something. The last click is remembered in `last`, so that it can be delivered again while the
 * left button is held. Such a repeat has to be asked for with `repeat_click` after each delivery.
 */
#include "forms/event.h"

#include "forms/display.h"
#include "pc/bios_data.h"
#include "pc/interrupt.h"
#include "pc/mouse.h"
#include "pc/speaker.h"

namespace forms {
namespace {

constexpr unsigned beep_hertz = 1500;
constexpr unsigned beep_microseconds = 55'000;

struct alt_letter {
    pc::scan_code scan;
    char letter;
};

constexpr alt_letter button_letters[] = {
    {pc::scan_code::o, 'O'}, {pc::scan_code::p, 'P'}, {pc::scan_code::a, 'A'},
    {pc::scan_code::s, 'S'}, {pc::scan_code::d, 'D'}, {pc::scan_code::g, 'G'},
    {pc::scan_code::c, 'C'}, {pc::scan_code::v, 'V'}, {pc::scan_code::n, 'N'},
};

// BIOS clock ticks, about 18 a second, so the first repeat comes after some 0.4 seconds.
constexpr unsigned ticks_before_repeat = 7;

struct click_memory {
    event click;
    std::uint16_t tick;
    bool repeats;
};

constinit click_memory last{};

std::uint16_t tick_now() { return pc::peek16(pc::bios_data::tick_count); }

bool take_click(pc::mouse_button button, key code) {
    const std::optional<pc::cell_position> cell = pc::take_mouse_click(button);
    // A new click replaces the old one and starts with `repeats` off, until its receiver asks for
    // more.
    if (cell)
        last = {{code, cell->row, cell->column}, tick_now(), false};
    return cell.has_value();
}

bool take_repeat() {
    last.repeats = last.repeats && pc::is_held(pc::mouse_button::left);
    // The cast keeps the difference right when the 16-bit count wraps: from 0xFFFE to 0x0002 is 4
    // ticks.
    if (!last.repeats || std::uint16_t(tick_now() - last.tick) < ticks_before_repeat)
        return false;
    // The next one is due a tick from now.
    last.tick = tick_now() - ticks_before_repeat + 1;
    // Whoever acts on the repeated click must call `repeat_click` again, or the series ends here.
    last.repeats = false;
    return true;
}

} // namespace

event event::of_key(pc::key pressed) {
    // The gray keys share their characters with the main keyboard, so their scan codes are kept to
    // tell them apart: gray minus is 0x4A2D, the other minus 0x2D.
    const key whole{pc::word_of(unsigned(pressed.scan), pressed.character)};
    const bool keeps_scan_code = pressed.is_extended() || whole == key::gray_minus || whole == key::gray_plus;
    return {keeps_scan_code ? whole : key{std::uint8_t(pressed.character)}};
}

char event::alt_key_letter() const {
    // An Alt key has its scan code over a zero low byte, as Alt+V is 0x2F00.
    for (const auto [scan, letter] : button_letters)
        if (code == key{pc::word_of(unsigned(scan), 0)})
            return letter;
    return '\0';
}

event read_event() {
    // A waiting key goes before any click, and ends a running repeat.
    while (!pc::waiting_key())
        if (has_mouse() && (take_click(pc::mouse_button::left, key::left_click) ||
                            take_click(pc::mouse_button::right, key::right_click) || take_repeat()))
            return last.click;
    last.repeats = false;
    return event::of_key(pc::read_key());
}

void repeat_click() { last.repeats = true; }

void beep() {
    const pc::tone sound(beep_hertz);
    pc::wait_microseconds(beep_microseconds);
}

} // namespace forms
