#pragma once

#include "records/video.h"

namespace screens {

/// Lets the user edit all the layouts of a table. It changes only with OK, which leaves it sorted.
void edit_layout_set(records::video_options& video);

/// The same on the settings' table.
void cmd_layouts();

} // namespace screens
