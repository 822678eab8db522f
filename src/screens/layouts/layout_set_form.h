#pragma once

namespace screens {

/// Lets the user edit all the layouts of the settings. OK leaves them sorted, and a cancel as they were.
void edit_layout_set();

} // namespace screens
