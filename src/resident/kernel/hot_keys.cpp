#include "resident/kernel/hot_keys.h"

#include "records/settings.h"

namespace resident {
namespace {

/// The enhanced functions tell the gray cursor keys by this character, and the keypad's Enter and slash by this scan
/// code. The settings know only the older keys that these double.
constexpr std::uint8_t second_key_mark = 0xE0;
constexpr pc::scan_code slash_key{0x35};

pc::key as_on_older_keyboard(pc::key key) {
    if (key.scan == pc::scan_code{second_key_mark})
        key.scan = key.character == '/' ? slash_key : pc::scan_code::enter;
    else if (key.character == char(second_key_mark) && key.scan != pc::scan_code::none)
        key.character = '\0';
    return key;
}

} // namespace

const records::hot_key_entry* find_hot_key(pc::key key, pc::shift_state held) {
    key = as_on_older_keyboard(key);
    const pc::scan_code scan_code = records::key_value_from_bios(key);
    const pc::shift_state shift_flags = records::hot_key_shift_flags(key, held);
    for (const records::hot_key_entry& entry : Data.hot_key_table.entries())
        if (entry.scan_code == scan_code && entry.shift_flags == shift_flags)
            return &entry;
    return nullptr;
}

} // namespace resident
