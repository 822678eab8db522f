#pragma once

#include "runtime/path.h"

namespace resident {

/// Where a file lies that came with the program. A name that is a path of its own stays as it is.
/// False when the result does not fit.
bool program_file_path(const char* name, runtime::path& full_name);

} // namespace resident
