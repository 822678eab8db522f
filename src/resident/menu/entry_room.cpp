/*
 * Borrows memory for the file list once, in the constructor, and then reads and writes entries
 * there by index. An EMS page is tried first, then a DOS block; failing both, start stays null and
 * the entries go into the screen buffer. Callers must keep an index below capacity(), since get
 * and set do not check it.
 */
#include "resident/menu/entry_room.h"

#include "resident/screen/screen_buffer.h"

#include <algorithm>

namespace resident {
namespace {

/// Each entry has a paragraph to itself.
constexpr unsigned entry_size = pc::paragraph_size;
static_assert(sizeof(list_entry) <= entry_size);

constexpr unsigned ems_window = 1;

// One paragraph is left out of the count: a page of 16384 bytes gives 1024 - 1 = 1023 entries.
constexpr int entries_in(unsigned bytes) { return int(bytes / entry_size) - 1; }

} // namespace

entry_room::entry_room() : entry_limit(entries_in(screen_buffer::file_list_bytes)) {
    if (!borrow_ems_page())
        borrow_dos_block();
}

entry_room::~entry_room() {
    if (page)
        pc::ems_release(*page);
}

bool entry_room::borrow_ems_page() {
    // Without a saved mapping the frame is not even asked for. An empty page afterwards tells
    // reach and the destructor that no EMS is in use.
    const auto frame = mapping ? pc::ems_page_frame() : std::nullopt;
    if (!frame || !(page = pc::ems_allocate(1)))
        return false;
    start = pc::far_at(*frame, ems_window * pc::ems_page_size);
    entry_limit = entries_in(pc::ems_page_size);
    return true;
}

void entry_room::borrow_dos_block() {
    constexpr unsigned least_worth_asking = 150;
    constexpr unsigned left_free = 100;
    constexpr unsigned whole_segment = 0x1000;
    const unsigned free = pc::largest_free_paragraphs();
    if (free < least_worth_asking)
        return;
    // With 150 paragraphs free, 50 are borrowed: 800 bytes, or 49 entries.
    const unsigned bytes = std::min(free - left_free, whole_segment) * pc::paragraph_size;
    dos_block = pc::far_block(bytes);
    if (dos_block) {
        start = dos_block.at();
        entry_limit = entries_in(bytes);
    }
}

/// Null when the page cannot be mapped. It is mapped every time, since the saved screen shares the page frame.
pc::far_pointer entry_room::reach(int index) const {
    const pc::far_pointer first = start.is_null() ? screen_buffer().file_list_room() : start;
    const bool unreachable = first.is_null() || (page && !pc::ems_map(*page, 0, ems_window));
    return unreachable ? pc::far_pointer{} : first + index * entry_size;
}

list_entry entry_room::get(int index) const {
    // An entry that cannot be reached reads as an empty name.
    list_entry entry{};
    if (const pc::far_pointer place = reach(index); !place.is_null())
        pc::far_read(entry, place);
    return entry;
}

void entry_room::set(int index, const list_entry& entry) const {
    if (const pc::far_pointer place = reach(index); !place.is_null())
        pc::far_write(place, entry);
}

} // namespace resident
