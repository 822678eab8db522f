#pragma once

#include "records/resident_block.h"
#include "records/settings.h"
#include "rig/machine.h"

namespace rig {

/// Where the resident part in the machine keeps its block, as its private DOS call answers.
address resident_block_address(machine& pc);
records::resident_block resident_block(machine& pc);
address resident_settings_address(machine& pc);
records::settings resident_settings(machine& pc);

} // namespace rig
