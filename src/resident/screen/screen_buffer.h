#pragma once

#include "pc/far_memory.h"
#include "pc/text_settings.h"
#include "resident/kernel/ems_mapping.h"

namespace resident {

/// A screen buffer in conventional memory: room for a page of 80 columns and 50 rows, and a little more. With the mouse
/// state behind it, the last rows of such a page go to a file, or else take the mouse state's room.
constexpr unsigned screen_buffer_paragraphs = 0x206;

/// Access to the memory that holds the saved text page, laid out as `screen` describes it. It may be an EMS page,
/// which is then mapped into the first window. False when that fails.
class screen_buffer {
public:
    screen_buffer();

    explicit operator bool() const { return !start.is_null(); }

    pc::far_pointer text_page() const { return start; }

    /// How much of the page is kept here: nothing of a graphics screen, and only the beginning of a text page that
    /// would leave no room behind it for the text settings and the mouse state. The rest of the page goes to a file, or
    /// takes the mouse state's room.
    static unsigned text_page_bytes();

    /// Each action begins with room for the mouse driver's state of this size, where the buffer has it.
    static void reserve_mouse_room(unsigned state_size);

    /// Gives a text page whose end no file can keep the mouse state's room, where the page then fits whole: the
    /// driver's state is worth less than the pop-up, and is lost. False when the page does not fit all the same.
    static bool give_mouse_room_to_page();

    /// The bytes of the text page, all of which are to come back.
    static unsigned whole_page_bytes();

    static constexpr unsigned file_list_bytes = 2048;

    // Behind the page lies what is too bulky for the data segment. Null when there is too little room.

    pc::far_pointer text_settings_room() const { return spare_room(0, text_settings_bytes); }
    pc::far_pointer mouse_room(unsigned bytes) const { return spare_room(text_settings_bytes, bytes); }
    /// The file list has other places to go, and so comes last.
    pc::far_pointer file_list_room() const;

private:
    static constexpr unsigned text_settings_bytes = sizeof(pc::vga_text_settings);

    /// The room behind the page that is the text settings' and the mouse state's, for nothing else would keep them.
    static unsigned settings_bytes();

    pc::far_pointer spare_room(unsigned offset, unsigned bytes) const;

    saved_ems_mapping mapping;
    pc::far_pointer start;
};

} // namespace resident
