#pragma once

#include "effects.h"
#include "program.h"

#include <vector>

namespace lvsqueeze {

/// For each instruction of each function: the halves and flags that may be read later, anywhere in the program,
/// once every instruction for which `needs_lower_halves_only` holds has been narrowed.
std::vector<std::vector<state>> live_after_each(const program& whole);

/// Whether the instruction's 16-bit twin gives all that is read of its result.
bool needs_lower_halves_only(const instruction& line, state live_after);

} // namespace lvsqueeze
