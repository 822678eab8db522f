#pragma once

#include "pc/video.h"
#include "records/watch.h"

#include <optional>

namespace resident {

/// Searches a text screen for the watch strings, highlights the names beside them and acts on a new first name.
void watch_scan();

/// A scan that the user asks for: it views the name as auto view would, and says so where no file has that name.
void instant_watch();

/// Finds the names anew without acting on them. False when there is none.
bool refresh_found_names();

// The walk over the triggers whose names the last scan marked, while the screen is text. Null ends it.

const records::trigger_item* first_found_trigger();
const records::trigger_item* next_found_trigger();

/// Puts the trigger's name, as the screen shows it now, into `view_file` and its layout into `view_layout`.
void take_trigger_name(const records::trigger_item& trigger);

/// The cell at which the last scan located a name, if it found one.
std::optional<pc::cell_position> located_name_cell();

} // namespace resident
