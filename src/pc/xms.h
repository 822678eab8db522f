#pragma once

#include "pc/far_memory.h"

// Extended memory lies above the first megabyte, where only its driver reaches.

namespace pc {

/// The driver's entry point; null when there is none.
extern "C" far_pointer xms_driver();

/// Answers the new block's handle, or -1.
extern "C" int xms_allocate(far_pointer driver, unsigned kilobytes);

} // namespace pc
