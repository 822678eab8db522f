#pragma once

#include "core/dos_command.h"

#include <cstdint>

namespace core {

enum class swap_outcome : std::uint8_t { child_ran, arena_broken, not_saved, child_refused };

struct swap_result {
    swap_outcome outcome;
    std::uint8_t code; ///< the child's exit code, or DOS's error code when it refused the child
};

/// Runs the child in this program's memory, which meanwhile lies in XMS, or else in EMS, or else in a hidden file.
/// When the memory cannot be had back afterwards, the program ends with exit code 255. Aborts must be caught, as
/// `pc::caught_aborts` does, and are caught afterwards.
swap_result swap(const child_program& child);

} // namespace core
