#pragma once

#include "runtime/path.h"

#include <cstdint>

namespace core {

struct resolution {
    std::uint16_t hres;
    std::uint16_t vres;
};

/// Writes the screen size to show them in into the pictures that match, and answers how many it changed. Unless both
/// sides of `wanted` are given, each picture gets the smallest video mode of its depth that holds it.
int set_resolution(const runtime::path& specification, resolution wanted);

} // namespace core
