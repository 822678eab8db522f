#include "rig/bios_data.h"
#include "rig/machine.h"

#include <utility>

namespace rig {
namespace {

constexpr int key_buffer_slots = 16; // one of them always stays empty
constexpr unsigned settling_ticks = 55;

/// A program that looks for a key this often without finding one has nothing else to do.
constexpr unsigned polls_when_idle = 4;

/// The mouse driver counts eight units to a text cell.
constexpr int mouse_cell = 8;

/// How many of those units DOSBox spreads over its window in a text mode, which is seldom the screen's true size.
point mouse_span(adaptor card, int columns) {
    switch (card) {
    case adaptor::hercules: return {columns * 8, 228};
    case adaptor::cga: return {columns * 8, 400};
    case adaptor::ega: return {columns * 8, 200};
    default: return {columns * 9, 200};
    }
}

} // namespace

int machine::keys_waiting() {
    const int distance =
        guest().peek<std::uint16_t>(bios_data::key_tail) - guest().peek<std::uint16_t>(bios_data::key_head);
    return (distance / 2 + key_buffer_slots) % key_buffer_slots;
}

condition machine::becomes_idle() {
    return [this, first_poll = guest().variables().empty_polls] {
        if (keys_waiting() > 0)
            return false;
        const probe_variables now = guest().variables();
        return now.blocked || now.empty_polls - first_poll >= polls_when_idle;
    };
}

void machine::wait_at_most(unsigned ticks, const condition& holds) {
    const std::uint32_t first_tick = guest().variables().ticks;
    wait_until([&] { return holds() || guest().variables().ticks - first_tick >= ticks; }, "the guest's clock to tick");
}

void machine::wait_for_idle() { wait_until(becomes_idle(), "the guest to ask for a key"); }

void machine::settle() {
    wait_at_most(settling_ticks, becomes_idle());
    let_window_follow();
}

/// DOSBox resizes its window a little after a change of mode, and loses the keys that arrive meanwhile.
void machine::let_window_follow() {
    const int mode = video_mode();
    if (std::exchange(settled_mode_, mode) != mode)
        wait_ticks(3);
}

void machine::wait_ticks(unsigned count) {
    wait_at_most(count, [] { return false; });
}

void machine::type(std::string_view text) {
    for (const char character : text)
        press({&character, 1});
}

void machine::press(std::string_view key, int times) {
    settle();
    for (int done = 0; done < times; ++done) {
        press_at_once(key);
        settle();
    }
}

void machine::press_ctrl_break() {
    constexpr std::uint8_t break_pressed = 0x80;
    constexpr std::uint8_t ctrl_break_interrupt = 0x1B;
    settle();
    guest().poke(bios_data::break_flag, break_pressed);
    guest().call(vectors()[ctrl_break_interrupt], {});
    settle();
}

void machine::press_at_once(std::string_view key, modifiers_held modifiers) {
    const chord keys = parse_chord(key);
    const std::uint32_t earlier = strike(keys);
    if (keys.modifiers.empty())
        return;
    // A finger stays on a modifier for a moment, and programs look at the shift state after they have read the key.
    if (modifiers == modifiers_held::a_moment) {
        wait_at_most(4, becomes_idle());
        let_window_follow();
    }
    release_keys(keys.modifiers, earlier + 1 + keys.modifiers.size());
}

void machine::press_at_once(std::string_view key, std::string_view then) {
    const chord keys = parse_chord(key);
    const std::uint32_t earlier = strike(keys);
    // Then the program has seen the shift state as well.
    wait_until([&] { return keys_waiting() == 0; }, "the guest to read the key");
    release_keys(keys.modifiers, earlier + 1 + keys.modifiers.size());
    press_at_once(then);
}

/// Presses the key and lets it go, but not its modifiers. Gives the count of keys let go before.
std::uint32_t machine::strike(const chord& keys) {
    wait_until([&] { return keys_waiting() < key_buffer_slots - 1; }, "room in the keyboard buffer");
    // Counted from here, since a change of video mode makes DOSBox let go of every key by itself.
    const std::uint32_t earlier = guest().variables().releases;
    for (const key_symbol modifier : keys.modifiers)
        console().send_key(modifier, stroke::down);
    console().send_key(keys.key, stroke::down);
    release_keys({keys.key}, earlier + 1);
    return earlier;
}

void machine::release_keys(const std::vector<key_symbol>& keys, std::uint32_t releases_then) {
    for (const key_symbol key : keys)
        console().send_key(key, stroke::up);
    console().deliver();
    wait_until([&] { return guest().variables().releases >= releases_then; }, "the guest to take a key");
}

/// The second tick is a whole one, in which a program that polls the driver sees the new state.
void machine::deliver_mouse_events() {
    console().deliver();
    wait_ticks(2);
}

void machine::move_mouse(cell place) {
    wait_ticks(2); // the window follows a change of mode a little later
    const text_screen page = screen();
    if (page.rows() == 0)
        throw failure("a graphics screen has no cells to point at");
    const point window = console().window_size();
    const point span = mouse_span(session().parts.adaptor, page.columns());
    const point centre{place.column * mouse_cell + mouse_cell / 2, place.row * mouse_cell + mouse_cell / 2};
    move_mouse_to_pixel({centre.x * window.x / span.x, std::min(centre.y * window.y / span.y, window.y - 1)});
    if (centre.y < span.y)
        return;
    // The window's edge is at line 25 even on a longer screen, so the driver is told the rest of the way.
    constexpr std::uint16_t set_position = 4;
    guest().interrupt(
        0x33,
        {.ax = set_position, .cx = static_cast<std::uint16_t>(centre.x), .dx = static_cast<std::uint16_t>(centre.y)});
    deliver_mouse_events();
    settle();
}

void machine::move_mouse_to_pixel(point place) {
    settle();
    // A program may have moved the driver's pointer, and only motion brings it back to the host's.
    console().move_pointer_to({place.x ^ 1, place.y});
    console().move_pointer_to(place);
    deliver_mouse_events();
    settle();
}

void machine::move_mouse_by(int right, int down) {
    settle();
    console().move_pointer_by({right, down});
    deliver_mouse_events();
    settle();
}

void machine::hold_button(button which) {
    settle();
    console().send_button(which, stroke::down);
    deliver_mouse_events();
}

void machine::release_button(button which) {
    console().send_button(which, stroke::up);
    deliver_mouse_events();
    settle();
}

void machine::click(button which) {
    hold_button(which);
    release_button(which);
}

void machine::click(cell place, button which) {
    move_mouse(place);
    click(which);
}

void machine::double_click(cell place) {
    move_mouse(place);
    for (const stroke direction : {stroke::down, stroke::up, stroke::down}) {
        console().send_button(button::left, direction);
        deliver_mouse_events();
    }
    release_button();
}

void machine::drag(cell from, cell to) {
    move_mouse(from);
    hold_button();
    move_mouse(to);
    release_button();
}

} // namespace rig
