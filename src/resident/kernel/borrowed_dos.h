#pragma once

#include "pc/far_memory.h"
#include "pc/process.h"
#include "pc/residency.h"
#include "runtime/scope.h"

#include <array>
#include <cstdint>

namespace resident {

/// Which of the traps go or come back. DOS looks for Ctrl-C at most of its calls, the very ones that set the other
/// vectors included, so the Ctrl-C trap is the last to go and the first to come back.
enum class trapped : std::uint8_t {
    ctrl_break_alone = 1, ///< the BIOS's handler, which DOS does not put back when a program ends or stays
    all_but_ctrl_c,       ///< and the critical-error handler, which a child asks its questions through
    all,
};

/// Until the end of the scope neither Ctrl-C nor Ctrl-Break can make DOS end the running program, and a critical error
/// makes the DOS call fail, or where DOS does not allow that, pass.
class abort_traps : runtime::pinned {
public:
    abort_traps() { take_back(trapped::all); }
    ~abort_traps() { lift(trapped::all); }

    /// Puts back the handlers that were in place before these traps, where the traps are in place.
    void lift(trapped which);
    void take_back(trapped which);

private:
    /// In the order of `trapped`.
    std::array<pc::taken_vector, 3> vectors{pc::taken_vector(pc::ctrl_break_interrupt),
                                            pc::taken_vector(pc::critical_error_interrupt),
                                            pc::taken_vector(pc::ctrl_c_interrupt)};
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
