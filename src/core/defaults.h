#pragma once

#include "records/settings.h"

namespace core {

/// The built-in settings, for a VGA that has no video modes and no layouts yet. The colours stay as they are.
void set_defaults();

/// The built-in settings with the video modes, layouts and colours that suit this machine.
void restore_defaults();

/// What a new watch string starts from.
records::watch_item default_watch_item();

} // namespace core
