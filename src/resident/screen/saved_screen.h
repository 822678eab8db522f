#pragma once

#include "runtime/scope.h"

namespace resident {

/// Brings the interrupted program's screen back at the end of the scope: mode, contents, colours and cursor.
/// These nest. Only the outermost takes a copy, and each of them puts that copy back.
class saved_screen : runtime::pinned {
public:
    saved_screen();
    ~saved_screen();

    /// Puts the screen back now and keeps the copy. Only while a `saved_screen` lives.
    static void put_back();

    /// Copies the text page again, for a change to it that is meant to last. False when it cannot be kept whole.
    static bool keep_anew();

    /// False when the screen, or the end of a text page that is larger than the buffer, found no room to be kept in,
    /// and so must not be drawn over.
    static bool holds_copy();
};

} // namespace resident
