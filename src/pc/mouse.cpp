/*
 * Talks to the mouse driver by software interrupt, passing requests and answers in registers.
 * `reset_mouse`, `borrowed_mouse` and `mouse_state_size` look at the vector before they call; the
 * others call straight away and rely on a driver having been found. Motion and press counts live
 * in the driver and are cleared by asking, so `take_mouse_presses` and `take_mouse_click` draw on
 * the same count for a button.
 */
#include "pc/mouse.h"

#include "pc/interrupt.h"
#include "pc/process.h"

namespace pc {
namespace {

enum function : std::uint16_t {
    reset = 0x00,
    show = 0x01,
    hide = 0x02,
    get_position = 0x03,
    set_position = 0x04,
    get_presses = 0x05,
    limit_across = 0x07,
    limit_down = 0x08,
    get_motion = 0x0B,
    swap_handler = 0x14,
    get_state_size = 0x15,
    save_state = 0x16,
    restore_state = 0x17,
};

constexpr std::uint16_t driver_installed = 0xFFFF;

/// No mouse has this many buttons to hold down.
constexpr std::uint16_t unanswered = 0xFFFF;

/// Old versions of DOS leave the vector empty.
bool may_be_called() { return !interrupt_vector(std::uint8_t(service::mouse)).is_null(); }

/// The driver counts in pixels even on a text screen.
constexpr unsigned pixels_per_cell = 8;

// Rounds down, so pixel 639 across and 199 down lie in column 79, row 24.
cell_position cell_in(const registers& answer) {
    return {std::uint8_t(answer.cx / pixels_per_cell), std::uint8_t(answer.dx / pixels_per_cell)};
}

} // namespace

bool reset_mouse() { return may_be_called() && call(service::mouse, reset).ax == driver_installed; }

// BX goes in as a value that no button state can have; if it comes back unchanged, nobody
// answered.
borrowed_mouse::borrowed_mouse()
    : present(may_be_called() && call(service::mouse, get_position, unanswered).bx != unanswered) {
    if (!present)
        return;
    // Silences the other program's handler with an event mask of 0. The three calls after it are
    // made just to clear the counts.
    exchange_handler();
    take_mouse_motion();
    take_mouse_presses(mouse_button::left);
    take_mouse_presses(mouse_button::right);
}

borrowed_mouse::~borrowed_mouse() {
    if (present)
        exchange_handler();
}

// The driver hands back the old mask and address in the registers that brought the new ones. The
// members thus hold whatever is not installed, and a second call restores the first state.
void borrowed_mouse::exchange_handler() {
    registers values{.ax = swap_handler, .cx = events, .dx = handler.offset, .es = handler.segment};
    interrupt(service::mouse, values);
    events = values.cx;
    handler = far_at(values.es, values.dx);
}

void show_mouse_pointer() { call(service::mouse, show); }

void hide_mouse_pointer() { call(service::mouse, hide); }

mouse_motion take_mouse_motion() {
    const registers answer = query(service::mouse, get_motion);
    // The counts are signed: 0xFFFB means -5.
    return {std::int16_t(answer.cx), std::int16_t(answer.dx)};
}

unsigned take_mouse_presses(mouse_button button) { return call(service::mouse, get_presses, unsigned(button)).bx; }

// Bit 0 is the left button and bit 1 the right, as the enum numbers them.
bool is_held(mouse_button button) { return call(service::mouse, get_position).bx >> unsigned(button) & 1; }

unsigned mouse_state_size() { return may_be_called() ? call(service::mouse, get_state_size).bx : 0; }

void save_mouse_state(far_pointer buffer, unsigned size) { call_with_buffer(service::mouse, save_state, buffer, size); }

void restore_mouse_state(far_pointer buffer, unsigned size) {
    call_with_buffer(service::mouse, restore_state, buffer, size);
}

cell_position mouse_cell() { return cell_in(query(service::mouse, get_position)); }

void move_mouse_to(cell_position cell) {
    call(service::mouse, set_position, 0, cell.column * pixels_per_cell, cell.row * pixels_per_cell);
}

// CX and DX tell where the last press happened, not where the pointer is now. Several presses
// since the last call yield one click.
std::optional<cell_position> take_mouse_click(mouse_button button) {
    const registers answer = query(service::mouse, get_presses, unsigned(button));
    if (answer.bx == 0)
        return std::nullopt;
    return cell_in(answer);
}

// The limits are inclusive: 80 columns allow pixels 0 to 639. Pixel 640 would already be column
// 80, off the screen.
void confine_mouse(int columns, int rows) {
    call(service::mouse, limit_across, 0, 0, columns * pixels_per_cell - 1);
    call(service::mouse, limit_down, 0, 0, rows * pixels_per_cell - 1);
}

} // namespace pc
