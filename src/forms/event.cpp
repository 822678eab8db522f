#include "forms/event.h"

#include "forms/display.h"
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

std::optional<event> take_click(pc::mouse_button button, key code) {
    if (const auto cell = pc::take_mouse_click(button))
        return event{code, cell->row, cell->column};
    return std::nullopt;
}

} // namespace

event event::of_key(pc::key pressed) {
    const key whole{pc::word_of(unsigned(pressed.scan), pressed.character)};
    const bool keeps_scan_code = pressed.is_extended() || whole == key::gray_minus || whole == key::gray_plus;
    return {keeps_scan_code ? whole : key{std::uint8_t(pressed.character)}};
}

char event::alt_key_letter() const {
    for (const auto [scan, letter] : button_letters)
        if (code == key{pc::word_of(unsigned(scan), 0)})
            return letter;
    return '\0';
}

event read_event() {
    while (!pc::waiting_key()) {
        if (!has_mouse())
            continue;
        if (const auto click = take_click(pc::mouse_button::left, key::left_click))
            return *click;
        if (const auto click = take_click(pc::mouse_button::right, key::right_click))
            return *click;
    }
    return event::of_key(pc::read_key());
}

void beep() {
    const pc::tone sound(beep_hertz);
    pc::wait_microseconds(beep_microseconds);
}

} // namespace forms
