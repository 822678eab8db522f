#pragma once

namespace resident {

/// Lets the user type a name and views it.
void key_in_file_name();

} // namespace resident
