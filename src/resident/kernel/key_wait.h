#pragma once

#include "pc/keyboard.h"

// Actions wait for keys through these two, which meanwhile answer Print Screen and let other resident programs run.

namespace resident {

/// The next key, left in the BIOS buffer.
pc::key wait_until_key();

/// The next key, taken out.
pc::key next_key();

/// The same, once the cursor keys typed ahead are dropped, so that what a held cursor key moves stops when the key is
/// let go. Every other key typed ahead is the user's, and is kept.
pc::key next_fresh_key();

} // namespace resident
