#pragma once

namespace resident {

/// Turns the running program into the resident part. Returns, with the exit code, only when that does not happen.
/// No code that only this reaches stays in memory.
int install_resident();

} // namespace resident
