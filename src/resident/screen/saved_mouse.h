#pragma once

#include "runtime/scope.h"

namespace resident {

/// Hides the interrupted program's mouse pointer, and gives the driver its whole state back at the end of the scope:
/// setting a video mode or resetting the driver loses it. Does nothing when the state cannot be kept. When a text page
/// takes the state's room meanwhile, only the pointer is shown again.
class saved_mouse : runtime::pinned {
public:
    saved_mouse();
    ~saved_mouse();

private:
    unsigned state_size;
    bool kept = false;
};

} // namespace resident
