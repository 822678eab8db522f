#pragma once

#include "pc/far_memory.h"

// Extended memory lies above the first megabyte, where only its driver reaches.

namespace pc {

/// Gives the driver's entry point. False when there is no driver.
extern "C" bool find_xms_driver(far_pointer& entry);

/// Answers the new block's handle, or -1.
extern "C" int xms_allocate(far_pointer driver, unsigned kilobytes);

} // namespace pc
