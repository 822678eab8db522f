#pragma once

#include "runtime/scope.h"

namespace pc {

/// Busy-waits by the timer chip, so the time is the same on every processor and needs no interrupt.
void wait_microseconds(unsigned duration);

/// The speaker sounds for as long as this lives.
class tone : runtime::pinned {
public:
    explicit tone(unsigned hertz);
    ~tone();

    void change_to(unsigned hertz) const;
};

} // namespace pc
