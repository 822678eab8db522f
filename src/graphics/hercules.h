#pragma once

namespace graphics {

/// Shows a clear graphics page 0. No BIOS can do this.
void set_hercules_graphics();

} // namespace graphics
