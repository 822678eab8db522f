#pragma once

#include "pc/far_memory.h"
#include "pc/residency.h"
#include "runtime/scope.h"

#include <array>
#include <cstdint>

namespace resident {

/// Until the end of the scope neither Ctrl-C nor Ctrl-Break can make DOS end the running program, and a critical error
/// makes the DOS call fail, or where DOS does not allow that, pass.
class abort_traps : runtime::pinned {
public:
    abort_traps();
    ~abort_traps() { exchange(); }

    /// Swaps the handlers in place with the others: the traps go, or come back.
    void exchange();

private:
    std::array<pc::far_pointer, 3> vectors;
};

/// Makes us DOS's current process until the end of the scope, one that neither Ctrl-C nor a failing drive can end.
/// The interrupted program then finds DOS as it left it, and a Ctrl-Break pressed meanwhile is not its own.
///
/// The disk transfer area needs no care here: only `pc::file_search` moves it, and that puts it back.
class borrowed_dos : runtime::pinned {
public:
    borrowed_dos();
    ~borrowed_dos();

private:
    std::uint16_t caller_psp;
    bool break_checking;
    std::uint8_t break_flag;
    pc::extended_error last_error;
    abort_traps traps;
};

} // namespace resident
