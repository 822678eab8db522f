#pragma once

#include "records/hot_keys.h"
#include "runtime/fixed_text.h"

namespace core {

/// Holds the longest name, "Alt-Shift-Ctrl-GrayMinus".
using key_text = runtime::fixed_text<25>;

/// Such as "Alt-V", "Shift-F1", "@" or "Unassigned".
key_text key_name(records::hot_key_entry key);

} // namespace core
