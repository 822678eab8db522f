#pragma once

#include "records/resident_block.h"

namespace resident {

/// What the interrupt handlers act on and LVMAIN patches.
extern "C" records::resident_block block;

} // namespace resident
