#pragma once

#include "pc/keyboard.h"

// Actions wait for keys through these two, which meanwhile answer Print Screen and let other resident programs run.

namespace resident {

/// The next key, left in the BIOS buffer.
pc::key wait_until_key();

/// The next key, taken out.
pc::key next_key();

} // namespace resident
