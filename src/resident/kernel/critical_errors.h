#pragma once

#include "resident/kernel/block.h"

namespace resident {

/// During an action a drive that is not ready makes the DOS call fail, without DOS's own question. This tells such a
/// failure from an ordinary one.
class critical_error_watch {
public:
    critical_error_watch() { block.error_trap.clear(records::trap_flag::error_seen); }

    bool saw_error() const { return block.error_trap.has(records::trap_flag::error_seen); }
};

} // namespace resident
