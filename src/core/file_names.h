#pragma once

#include "core/name_list.h"
#include "records/settings.h"

#include <string_view>

namespace core {

using suffix_kinds = runtime::flags<records::suffix_kind>;

/// Whether the file name has a dot, even with nothing behind it.
bool has_extension(std::string_view name);

/// Appends a dot and the extension unless the file name has a dot. False when that does not fit.
[[nodiscard]] bool add_default_ext(runtime::path& name, std::string_view extension);

/// The name that the user gave, with the extension unless it has one of its own. False, having said that the path is
/// too long, when it does not fit.
[[nodiscard]] bool take_path(runtime::path& result, std::string_view name, std::string_view extension = {});

/// Compares as DOS does: without regard to case, and three letters at most.
bool has_suffix(std::string_view name, std::string_view letters);

/// Whether the name's suffix stands in the settings' table with one of these kinds.
bool suffix_kind_matches(std::string_view name, suffix_kinds kinds);

/// Adds the plain files that match, each with its directory, until the list is full.
void expand_wildcard(const char* specification, name_list& names);
void expand_wildcard_by_kind(const char* specification, name_list& names, suffix_kinds kinds);

/// Says so when memory was short for the names that match the specification. False then.
bool has_every_name(const name_list& names, std::string_view specification);

/// Puts the current directory before the name. False when it cannot be read or the result does not fit.
[[nodiscard]] bool in_current_directory(runtime::path& result, std::string_view name);

} // namespace core
