#pragma once

#include "runtime/scope.h"

#include <string_view>

// Most of LVRTL's code stays in its program file, in overlays of one size. The linker leads every call of such code
// through a stub to this manager, which keeps the overlays last used in the slots of its cache.

namespace overlaid {

/// Must end the program, and must not itself lie in an overlay.
using failure_handler = void (*)(std::string_view message);

/// Comes before the first call into an overlay. DOS takes the cache back when the program ends.
void start_overlays(failure_handler give_up);

/// Lends the cache's memory to DOS until the end of the scope. No overlay may be entered or returned to meanwhile.
class cache_released : runtime::pinned {
public:
    cache_released();
    ~cache_released();
};

} // namespace overlaid
