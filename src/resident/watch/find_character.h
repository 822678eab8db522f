#pragma once

#include "pc/far_memory.h"

#include <cstdint>

namespace resident {

struct wanted_character {
    std::uint8_t character;
    std::uint8_t ignored_bits; ///< set in `character`, and in each cell's before the two are compared
};

/// How many of `count` text cells, at least one, come before the first that holds the character; `count` when none
/// does.
extern "C" unsigned find_character(pc::far_pointer cells, unsigned count, wanted_character wanted);

} // namespace resident
