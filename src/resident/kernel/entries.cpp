// What each interrupt leads to, once a handler has found that there is something to do.

#include "records/settings.h"
#include "resident/actions.h"
#include "resident/kernel/activation.h"
#include "resident/kernel/block.h"
#include "resident/kernel/ems_mapping.h"
#include "resident/kernel/handlers.h"
#include "resident/kernel/hot_keys.h"
#include "resident/screen/screen_state.h"
#include "resident/watch/watch.h"

#include <bit>

namespace resident {
namespace {

using records::hot_key_function;
using records::pending_action;

constexpr unsigned status_request = 0x0100;
constexpr unsigned enhanced_request = 0x1000;

constexpr unsigned action_of(hot_key_function function) { return unsigned(function) & 0x0F; }

/// Hercules graphics leave the BIOS in its text mode, and their pixels would pass for text. Telling them from text may
/// take a frame, so they wait for the countdown as text does.
void scan_text_screen(void (*scan)()) {
    const std::uint8_t reported = reported_screen_mode();
    const bool text_for_the_bios = pc::is_text_mode(reported);
    if (text_for_the_bios)
        block.watch_countdown = Data.watch_options.rate;
    read_screen_state(text_for_the_bios ? current_screen_mode() : reported);
    scan();
}

/// The names that the watch marked may have moved since it looked, as when the view was pending while DOS read a line.
void view_as_marked_now() {
    if (first_found_trigger())
        refresh_found_names();
    view_picture();
}

void shoot() { inspect_cursor(hot_key_function::shoot); }
void point_and_shoot() { inspect_cursor(hot_key_function::point_and_shoot); }

void act_on(hot_key_function function) {
    switch (action_of(function)) {
    case action_of(hot_key_function::menu): return run_or_leave_pending(popup_menu, pending_action::menu);
    case action_of(hot_key_function::grab): return run_or_leave_pending(grab_screen, pending_action::grab);
    case action_of(hot_key_function::view):
        return run_or_leave_pending(view_as_marked_now, pending_action::view_marked);
    case action_of(hot_key_function::shoot):
        return run_or_leave_pending(unsigned(function) & records::moves_cursor_first ? point_and_shoot : shoot,
                                    pending_action::none);
    case action_of(hot_key_function::watch):
        if (!block.pending)
            scan_text_screen(instant_watch);
    }
}

} // namespace

[[gnu::used]] bool on_key(std::uint16_t key, std::uint16_t request) {
    const records::hot_key_entry* hot_key = find_hot_key(std::bit_cast<pc::key>(key), pc::held_shift_keys());
    if (!hot_key)
        return false;
    // A status request has left the key in the buffer, where every later one would find it again.
    if (request & status_request)
        request& enhanced_request ? pc::read_enhanced_key() : pc::read_key();
    act_on(hot_key->function_code);
    return true;
}

[[gnu::used]] bool on_print_screen() {
    const records::video_mode_info* mode = current_mode_info();
    if (mode)
        print_graphics_screen(*mode);
    return mode != nullptr;
}

[[gnu::used]] void on_watch_due() { scan_text_screen(watch_scan); }

[[gnu::used]] void on_action_pending() {
    if (make_way_for_action(dos_state::unknown))
        run_pending_action();
}

[[gnu::used]] void on_dos_idle() {
    if (make_way_for_action(dos_state::idle))
        run_pending_action();
}

[[gnu::used]] void on_request(records::request what) {
    if (what == records::request::release_ems)
        release_ems_page();
    else if (what == records::request::run_pending_action)
        run_pending_action_of_lvmain();
}

[[gnu::used]] void on_program_end() { drop_pending_action(); }

} // namespace resident
