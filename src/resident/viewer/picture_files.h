#pragma once

#include "records/settings.h"
#include "runtime/path.h"

#include <optional>

namespace resident::viewer {

/// What a file holds, by its suffix; one with an unlisted suffix is taken for a picture. Empty: there is no such file.
using file_kind = std::optional<records::suffix_kind>;

/// A name without a suffix gets the first of the default suffixes under which a file exists.
file_kind classify_picture_name(runtime::path& full_name);

/// Looks a name up in each directory of the picture path, unless it is a path itself.
file_kind find_picture_file(const runtime::path& name, runtime::path& full_name);

} // namespace resident::viewer
