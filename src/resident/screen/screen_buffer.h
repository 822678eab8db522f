#pragma once

#include "pc/far_memory.h"
#include "resident/kernel/ems_mapping.h"

namespace resident {

/// Access to the memory that holds the saved text page, laid out as `screen` describes it. It may be an EMS page,
/// which is then mapped into the first window. False when that fails.
class screen_buffer {
public:
    screen_buffer();

    explicit operator bool() const { return !start.is_null(); }

    pc::far_pointer text_page() const { return start; }

    /// How much of the page is kept: nothing of a graphics screen, and only the beginning of a very large text page.
    static unsigned text_page_bytes();

private:
    saved_ems_mapping mapping;
    pc::far_pointer start;
};

} // namespace resident
