#pragma once

namespace screens {

void edit_hot_keys();

} // namespace screens
