#pragma once

#include "pc/video.h"
#include "records/watch.h"

// One watch string on the screen, and the file name beside it. Names are cut out into `view_file`.

namespace resident {

/// Searches the item's rectangle. An occurrence of an item that takes a name counts only when there is one; its cells
/// are then noted in the item, and `located` is the one that the item points at.
bool find_key_text(records::watch_item& item, pc::cell_position& located);

/// Reads the name that was found, as the screen shows it now.
void extract_name(const records::watch_item& item);

void highlight_name(const records::watch_item& item);

} // namespace resident
