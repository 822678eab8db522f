#pragma once

#include "pc/ems.h"
#include "pc/far_block.h"
#include "resident/kernel/ems_mapping.h"
#include "runtime/fixed_text.h"

#include <optional>

namespace resident {

enum class entry_kind : std::uint8_t { file, directory, parent, root };

/// One line of the file list.
struct list_entry {
    runtime::fixed_text<13> name;
    entry_kind kind;
};

/// Memory that the file list borrows for its entries: an EMS page, else a DOS block, else a part of the screen buffer.
class entry_room : runtime::pinned {
public:
    entry_room();
    ~entry_room();

    int capacity() const { return entry_limit; }

    list_entry get(int index) const;
    void set(int index, const list_entry& entry) const;

private:
    bool borrow_ems_page();
    void borrow_dos_block();
    pc::far_pointer reach(int index) const;

    saved_ems_mapping mapping;
    std::optional<pc::ems_handle> page;
    pc::far_block dos_block;
    pc::far_pointer start; ///< null for the screen buffer
    int entry_limit;
};

} // namespace resident
