#pragma once

#include "pc/keyboard.h"
#include "records/hot_keys.h"

namespace resident {

/// The first entry of the settings for a key, as any of the BIOS's keyboard functions reports it. Null for none.
const records::hot_key_entry* find_hot_key(pc::key key, pc::shift_state held);

} // namespace resident
