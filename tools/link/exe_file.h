#pragma once

#include "program.h"

namespace lvlink {

/// The program as a DOS executable.
bytes make_exe(const program& linked);

} // namespace lvlink
