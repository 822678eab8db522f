#pragma once

// DOS ends a program on the spot when the user presses Ctrl-C or answers Abort to a critical error. A program that has
// something to undo catches both and ends in its own time.

namespace pc {

extern "C" {
/// Set by a caught abort.
[[gnu::used]] inline constinit volatile bool abort_requested = false;
}

/// From now on Ctrl-C changes nothing but `abort_requested`, and Abort sets it and makes the DOS call fail.
void catch_aborts();

/// Puts back the handlers that the program started with. DOS does so by itself when the program ends.
void allow_aborts();

} // namespace pc
