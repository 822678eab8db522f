#pragma once

#include "runtime/path.h"

namespace core {

/// Prints what Lumivant knows of the files that match, kind by kind, and pauses after each screenful. False when it
/// has none of them to list, or not all for want of memory.
bool list_information(const runtime::path& specification);

} // namespace core
