#pragma once

#include "core/descriptions.h"

#include <string_view>

// Reading and writing report their own failures. A name without a dot gets the extension CFG.

namespace core {

/// What the user said of the settings when saving them.
inline constinit description_text description;

/// Replaces the settings and `description`, and remembers the file in `config_path`. A failure changes nothing.
bool read_config(std::string_view name);

/// An empty name means the default file. A failure leaves an older file of that name whole; `config_path` never
/// changes.
bool write_config(std::string_view name);

/// Makes sure that `Data` holds settings.
void load_config_or_defaults();

/// False, with a text that says so when the file can be opened, unless it is a configuration file.
bool describe_config_file(const char* name, description_text& text);

/// Gives an empty `config_path` the default file, in the resident part's directory or else in the current one.
void set_config_path();

/// Forgets which file the settings came from.
void clear_paths();

/// The directory of `config_path`; it ends in a backslash only when it is a root.
std::string_view config_dir();
std::string_view config_name();

constexpr std::string_view config_extension = "CFG";

} // namespace core
