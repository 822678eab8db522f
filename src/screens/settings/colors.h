#pragma once

namespace screens {

void edit_colors();

} // namespace screens
