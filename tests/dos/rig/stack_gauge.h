#pragma once

#include "rig/machine.h"

namespace rig {

/// Shows how deep a loaded program's stack has been used. The program's link map tells where the stack lies; the
/// gauge fills it with a mark, and the deepest byte that no longer holds the mark is the high-water line.
class stack_gauge {
public:
    /// The stack of a shipped program, named in its map by the symbol at its bottom.
    stack_gauge(machine& pc, std::string_view program, std::string_view bottom_symbol);

    std::size_t size() const { return size_; }
    /// The most that was in use at once since the gauge was made.
    std::size_t deepest();

private:
    probe& guest_;
    address bottom_;
    std::size_t size_;
};

} // namespace rig
