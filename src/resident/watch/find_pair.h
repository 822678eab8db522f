#pragma once

#include "pc/far_memory.h"

#include <cstdint>

namespace resident {

struct wanted_character {
    std::uint8_t character;
    std::uint8_t ignored_bits; ///< set in `character`, and in each cell's before the two are compared
};

struct wanted_pair {
    wanted_character first;
    wanted_character second;
};

/// How many of `count` text cells, at least one, come before the first at which the pair begins; `count` for none.
extern "C" unsigned find_pair(pc::far_pointer cells, unsigned count, wanted_pair wanted);

} // namespace resident
