#pragma once

namespace screens {

void edit_graphics_hardware();

} // namespace screens
