// A plain twin of the routine in find_pair.s.

#include "resident/watch/find_pair.h"

unsigned resident::find_pair(pc::far_pointer cells, unsigned count, wanted_pair wanted) {
    const auto holds = [&](unsigned cell, wanted_character one) {
        return (pc::peek8(cells + 2 * cell) | one.ignored_bits) == one.character;
    };
    unsigned passed = 0;
    while (passed < count && !(holds(passed, wanted.first) && holds(passed + 1, wanted.second)))
        ++passed;
    return passed;
}
