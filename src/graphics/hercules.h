#pragma once

namespace graphics {

/// Unlike a plain monochrome adaptor, a Hercules card shows the vertical retrace in its status.
bool hercules_present();

/// Shows a clear graphics page 0. No BIOS can do this.
void set_hercules_graphics();

} // namespace graphics
