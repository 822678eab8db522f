#pragma once

#include <cstdint>

namespace resident {

enum class text_screen_result : std::uint8_t { escape, other_key, unreadable };

/// Shows a grabbed text screen until a key is pressed; the caller has saved the screen.
/// A file that cannot be read is reported to the user.
text_screen_result show_text_screen_file(const char* name);

} // namespace resident
