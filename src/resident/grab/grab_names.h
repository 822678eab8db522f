#pragma once

#include "runtime/path.h"

#include <cstdint>

namespace resident {

/// Each kind of grab file is numbered by itself.
enum class grab_kind : std::uint8_t { text_screen, picture };

/// Finds the next free name in the grab directory, from GRAB0001 on, and after GRAB9999 from GRAB0000 again. Each name
/// is tried once; a search that fails uses up no number. On failure `name` is the one last tried.
[[nodiscard]] bool next_grab_name(grab_kind kind, runtime::path& name);

/// Lets the next search hand out the last name again.
void give_back_grab_name(grab_kind kind);

/// Writes a grab file, with `write` given its name, under the next free name. A grab that fails uses up no number.
template <typename Write> bool write_grab_file(grab_kind kind, runtime::path& name, Write write) {
    if (!next_grab_name(kind, name))
        return false;
    if (write(name.c_str()))
        return true;
    give_back_grab_name(kind);
    return false;
}

/// Tells where a grab went, or that it failed, and waits for Esc. The box stays until the caller takes it away.
void tell_grab(bool written, const char* name);

} // namespace resident
