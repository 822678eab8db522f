#pragma once

namespace screens {

void edit_errors_warnings();

} // namespace screens
