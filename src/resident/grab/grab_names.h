#pragma once

#include "runtime/path.h"

#include <cstdint>

namespace resident {

/// Each kind of grab file is numbered by itself.
enum class grab_kind : std::uint8_t { text_screen, picture };

/// Finds the next free name in the grab directory, from GRAB0001 on. On failure `name` is the one last tried.
[[nodiscard]] bool next_grab_name(grab_kind kind, runtime::path& name);

/// Tells where a grab went, or that it failed, and waits for Esc. The box stays until the caller takes it away.
void tell_grab(bool written, const char* name);

} // namespace resident
