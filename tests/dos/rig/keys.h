#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rig {

/// How X names a key.
using key_symbol = unsigned long;

/// A key of the US keyboard and the modifiers held with it.
struct chord {
    std::vector<key_symbol> modifiers;
    key_symbol key;
};

/// Reads "F3", "a", "?", "Alt-V", "Ctrl-Shift-PgDn". A letter after a modifier names the key, not the capital.
chord parse_chord(std::string_view name);

/// A DOSBox mapper file that hands every key to the guest and keeps none as a shortcut of its own.
std::string key_mapping();

} // namespace rig
