#pragma once

namespace screens {

void edit_printer_setup();

} // namespace screens
