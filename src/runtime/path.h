#pragma once

#include "runtime/fixed_text.h"

#include <string_view>

namespace runtime {

/// A DOS path at its longest.
using path = fixed_text<128>;

/// The last part of a path: what follows its last backslash, slash or drive colon.
std::string_view file_name_of(std::string_view full_name);

/// All before `file_name_of`, its closing separator included.
std::string_view directory_of(std::string_view full_name);

/// The directory as DOS takes it: without a closing backslash, unless it is a root.
std::string_view without_closing_backslash(std::string_view directory);

/// What follows the dot of the file name; empty when there is none.
std::string_view extension_of(std::string_view full_name);

/// Whether a name begins with a drive, the root or a dot, and so is looked for in no other directory.
bool names_its_place(const char* name);

/// Puts the two together with one backslash between them, or none after an empty directory or a bare drive.
/// False when the result does not fit.
[[nodiscard]] bool join_path(path& result, std::string_view directory, std::string_view name);

/// Where a name that the user typed leads from the directory shown: a name with a drive stands for itself, one from a
/// root is on the drive shown, and any other is inside the directory shown. False when the result does not fit.
[[nodiscard]] bool place_name(path& result, std::string_view directory, std::string_view name);

} // namespace runtime
