#pragma once

#include "runtime/path.h"

#include <cstdint>

namespace core {

struct resolution {
    std::uint16_t hres;
    std::uint16_t vres;
};

struct resolution_outcome {
    int set;
    bool has_failed; ///< some picture could not be set, or none matched
};

/// Writes the screen size to show them in into the pictures that match, and names each that it cannot change. Unless
/// both sides of `wanted` are given, each picture gets the smallest video mode of its depth that holds it.
resolution_outcome set_resolution(const runtime::path& specification, resolution wanted);

} // namespace core
