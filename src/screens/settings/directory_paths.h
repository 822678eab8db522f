#pragma once

namespace screens {

void edit_directory_paths();

} // namespace screens
