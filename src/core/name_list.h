#pragma once

#include "pc/far_block.h"
#include "runtime/path.h"

namespace core {

/// File names in one far block, laid out as the resident part wants them for a view request.
class name_list {
public:
    /// When DOS is short of memory the list takes what there is, and is full sooner.
    explicit name_list(unsigned capacity);

    /// False when the list is full.
    bool add(const runtime::path& name);

    /// Whether a name was turned away for want of memory, rather than because the list holds its capacity.
    bool is_short() const { return was_short; }

    unsigned size() const { return count; }
    bool empty() const { return count == 0; }
    runtime::path operator[](unsigned index) const;

    /// A table of far pointers to the names, ended by a null pointer. Only a list that is not empty has one.
    pc::far_pointer table() const { return block.at(); }

private:
    unsigned capacity;
    unsigned count = 0;
    unsigned used; ///< bytes: the whole table, then the names so far
    unsigned room;
    pc::far_block block;
    bool was_short = false;
};

} // namespace core
