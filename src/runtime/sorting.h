#pragma once

#include <span>
#include <utility>

namespace runtime {

/// For short tables: it needs little code and no memory, and entries that are equal keep their order.
template <typename Entry> void sort_stably(std::span<Entry> entries, bool (*precedes)(const Entry&, const Entry&)) {
    for (std::size_t sorted = 1; sorted < entries.size(); ++sorted)
        for (std::size_t at = sorted; at > 0 && precedes(entries[at], entries[at - 1]); --at)
            std::swap(entries[at], entries[at - 1]);
}

} // namespace runtime
