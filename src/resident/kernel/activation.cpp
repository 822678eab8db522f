#include "resident/kernel/activation.h"

#include "graphics/picture.h"
#include "pc/mouse.h"
#include "pc/residency.h"
#include "records/settings.h"
#include "resident/actions.h"
#include "resident/kernel/apart_code.h"
#include "resident/kernel/block.h"
#include "resident/kernel/borrowed_dos.h"
#include "resident/kernel/ems_mapping.h"
#include "resident/screen/saved_mouse.h"
#include "resident/screen/saved_screen.h"
#include "resident/screen/screen_state.h"
#include "resident/text/sounds.h"
#include "resident/watch/watch.h"
#include "runtime/scope.h"

#include <utility>

namespace resident {
namespace {

using records::busy_flag;
using records::pending_action;

/// Up to this one, DOS's functions work on a stack of their own and leave the file system free.
constexpr std::uint8_t last_console_function = 0x0C;

struct {
    bool running = false;

    /// What a pending `view_marked` stands for: the hot key and the watch share that code.
    action pending_view = view_picture;

    /// The program over which the pending action was asked for, and over which alone it may come up.
    std::uint16_t pending_over = 0;
} activation;

bool dos_is_busy(dos_state dos, bool on_tick) {
    const pc::far_pointer critical_error_flag = block.indos + (Data.system_version.major < 3 ? 1 : -1);
    if (pc::peek8(critical_error_flag) != 0)
        return true;
    // A file function keeps its stack for as long as it runs, also while a driver that waits for a key says that DOS
    // is idle. The mark is of the innermost call: what a driver may call within a file function lies above 0Ch too,
    // and a console function called there raises InDOS once more.
    const bool in_dos_call = block.busy_flags.has(busy_flag::dos_call);
    if (in_dos_call && block.call_function > last_console_function)
        return true;
    const unsigned calls_in_progress = pc::peek8(block.indos);
    if (dos == dos_state::idle)
        return calls_in_progress > 1;
    if (!in_dos_call)
        return calls_in_progress > 0;
    // When a console function asks for a key, DOS stands as it does when it says that it is idle. A tick may come
    // anywhere in the function, also amid a call of a device or of the video BIOS. An emulated DOS counts none of its
    // calls, and lets them be interrupted.
    return calls_in_progress > (on_tick ? 0 : 1);
}

/// The PSP of the program that runs, read where DOS keeps it, since DOS may not be asked now. 0 under DOS 2, which
/// keeps it elsewhere.
std::uint16_t running_program() {
    constexpr int current_psp_after_indos = 0x0F;
    return Data.system_version.major < 3 ? 0 : pc::peek16(block.indos + current_psp_after_indos);
}

/// An action that could not put the page back whole does not begin.
void run_over_kept_page(action work) {
    const saved_screen underneath;
    if (underneath.holds_copy())
        work();
    else
        play_sound(sound::error);
}

} // namespace

/// What every action borrows from the interrupted program, and gives back. Only an action needs it, so it lies apart
/// with the actions' code, and begins once that code is mapped.
[[gnu::noinline]] void run_with_borrowed_state(action work) {
    const borrowed_dos dos;
    read_screen_state(current_screen_mode());
    graphics::set_ems_limit(Data.max_ems);
    const saved_mouse mouse;

    // The program's own handler would draw its pointer on our screen, and keep our clicks for later.
    const pc::borrowed_mouse mouse_events;
    // A text page is kept from the start, since every action may draw over it. A graphics screen is kept by what draws
    // over it, and a grab that finds no room for it still goes ahead.
    if (screen.is_text())
        run_over_kept_page(work);
    else
        work();
}

namespace {

void run(action work) {
    // The action's own DOS calls pass through our handler too.
    const runtime::scoped_value marks(block.busy_flags, block.busy_flags);
    const runtime::scoped_value function(block.call_function, block.call_function);
    const runtime::scoped_value depth(block.call_depth, block.call_depth);
    const runtime::scoped_value running(activation.running, true);
    // The actions' own code may lie in EMS, and has to stay in the page frame throughout.
    const saved_ems_mapping frame;
    if (map_apart_code())
        run_with_borrowed_state(work);
    else
        play_sound(sound::error);
}

// While the view was pending, the name may have scrolled away.

void auto_view() {
    if (refresh_found_names())
        view_picture_passively(watch_view::automatic);
}

void asked_for_view() {
    if (refresh_found_names())
        view_picture_passively(watch_view::asked_for);
}

action action_for(pending_action code) {
    switch (code) {
    case pending_action::view_request: return view_picture;
    case pending_action::grab: return grab_screen;
    case pending_action::menu: return popup_menu;
    case pending_action::file_list: return file_list;
    case pending_action::inspect_cursor: return inspect_cursor_from_the_corner;
    case pending_action::view_marked: return activation.pending_view;
    default: return nullptr;
    }
}

} // namespace

[[gnu::used]] constinit bool serving_tick = false;

bool make_way_for_action(dos_state dos) {
    const unsigned in_service = pc::interrupts_in_service();
    const bool on_tick = in_service | serving_tick;
    // A tick can come anywhere, also while a program uses the disk without DOS.
    if (dos_is_busy(dos, on_tick) || (in_service & ~pc::timer_interrupt) || (on_tick && pc::disk_at_work()))
        return false;
    // The BIOS would do this only after we return, and no key or tick would arrive until then.
    if (in_service)
        pc::acknowledge_timer_interrupt();
    return true;
}

void run_or_leave_pending(action work, pending_action code) {
    if (block.busy_flags.has(busy_flag::refusing))
        return;
    if (make_way_for_action(dos_state::unknown)) {
        run(work);
    } else if (code != pending_action::none) {
        block.pending = true;
        block.pending_action = code;
        activation.pending_over = running_program();
        if (code == pending_action::view_marked)
            activation.pending_view = work;
    }
}

void run_pending_action() {
    // A tick may have served it between a handler's look at the block and its taking the busy bit.
    if (!block.pending)
        return;
    block.pending = false;
    // Another program's screen may be on display by now, or the next program may be using that PSP.
    const std::uint16_t pending_over = std::exchange(activation.pending_over, 0);
    if (pending_over != 0 && pending_over != running_program())
        play_sound(sound::error);
    else if (const action work = action_for(block.pending_action))
        run(work);
}

void run_pending_action_of_lvmain() {
    activation.pending_over = 0;
    run_pending_action();
}

void drop_pending_action() {
    block.pending = false;
    activation.pending_over = 0;
    play_sound(sound::error);
}

void start_auto_view(watch_view why) {
    if (activation.running)
        view_picture_passively(why);
    else
        run_or_leave_pending(why == watch_view::automatic ? auto_view : asked_for_view, pending_action::view_marked);
}

} // namespace resident
