#pragma once

#include "runtime/path.h"

namespace core {

/// Prints what Lumivant knows of the files that match, kind by kind, and pauses after each screenful.
void list_information(const runtime::path& specification);

} // namespace core
