#pragma once

#include "records/resident_block.h"
#include "resident/actions.h"

// The gate through which every action starts. All of this is for code that holds the busy bit.

namespace resident {

using action = void (*)();

/// While DOS waits for a key it says so, and may then be entered a second time.
enum class dos_state : bool { unknown, idle };

/// Held by the timer hook while it serves a tick. A program that speeds up the clock may have acknowledged the timer
/// before it passed the tick on, so the timer's in-service bit cannot tell.
extern "C" bool serving_tick;

/// False when what was interrupted cannot bear an action now. True also means that clock and keyboard are running.
bool make_way_for_action(dos_state dos);

/// Runs the action now if that is safe. Otherwise it is left pending as `code`, in place of any that was; `none` cannot
/// be left pending.
void run_or_leave_pending(action work, records::pending_action code);

/// Runs the pending action, unless the program over which it was asked for has ended since.
void run_pending_action();

/// Runs the action that LVMAIN has left pending.
void run_pending_action_of_lvmain();

/// The program over which the pending action was asked for has ended.
void drop_pending_action();

/// Shows the first marked name in a passive viewer, now or as soon as that is safe.
void start_auto_view(watch_view why);

} // namespace resident
