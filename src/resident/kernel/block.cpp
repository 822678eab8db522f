/*
 * Defines the one zero-initialized block that resident code and LVMAIN share.
 */
#include "resident/kernel/block.h"

namespace resident {

[[gnu::used]] constinit records::resident_block block{};

} // namespace resident
