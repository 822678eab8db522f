#pragma once

#include "pc/far_memory.h"
#include "pc/residency.h"
#include "runtime/scope.h"

#include <array>
#include <cstdint>

namespace resident {

/// Makes us DOS's current process until the end of the scope, one that neither Ctrl-C nor a failing drive can end.
/// The interrupted program then finds DOS as it left it.
///
/// The disk transfer area needs no care here: only `pc::file_search` moves it, and that puts it back.
class borrowed_dos : runtime::pinned {
public:
    borrowed_dos();
    ~borrowed_dos();

private:
    std::uint16_t caller_psp;
    bool break_checking;
    pc::extended_error last_error;
    std::array<pc::far_pointer, 3> vectors;

    void exchange_vectors();
};

} // namespace resident
