#pragma once

#include "runtime/scope.h"

// DOS ends a program on the spot when the user presses Ctrl-C or answers Abort to a critical error. A program that has
// something to undo catches both and ends in its own time.

namespace pc {

extern "C" {
/// Set by a caught abort.
[[gnu::used]] inline constinit volatile bool abort_requested = false;
}

/// From now on Ctrl-C and Ctrl-Break change nothing but `abort_requested`, and Abort sets it and makes the DOS call
/// fail. DOS never hears of Ctrl-Break, so it writes no "^C" over the screen.
void catch_aborts();

/// Puts back the handlers that `catch_aborts` took, and leaves alone any vector that it has not taken. A program that
/// ends where no destructor runs calls it first.
void allow_aborts();

/// Gives Ctrl-Break back to its former handler, if it was taken, before the code that catches it leaves memory.
void allow_ctrl_break();

/// DOS puts back the handlers of Ctrl-C and critical errors by itself when the program ends, but not that of
/// Ctrl-Break.
class caught_aborts : runtime::pinned {
public:
    caught_aborts() { catch_aborts(); }
    ~caught_aborts() { allow_aborts(); }
};

} // namespace pc
