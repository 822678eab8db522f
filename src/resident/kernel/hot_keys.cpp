/*
 * Finds the first hot-key entry that matches a pressed key, once the key and the held shifts are
 * made one comparable value.
 */
#include "resident/kernel/hot_keys.h"

#include "records/settings.h"

namespace resident {

const records::hot_key_entry* find_hot_key(pc::key key, pc::shift_state held) {
    const records::hot_key_press pressed = records::key_value_from_bios(key, held);
    for (const records::hot_key_entry& entry : Data.hot_key_table.entries())
        if (entry.is_for(pressed))
            return &entry;
    return nullptr;
}

} // namespace resident
