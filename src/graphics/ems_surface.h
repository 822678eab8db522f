#pragma once

#include "graphics/surface.h"

namespace graphics {

/// Finds EMS for a surface whose size, bits and planes are set, and sets the rest.
[[nodiscard]] bool allocate_surface(surface& pixels);

/// Does nothing to a surface without EMS.
void release_surface(surface& pixels);

/// Pages that are to stand in the page frame whenever the kit is not at work, such as the caller's own code. Whatever
/// borrows their windows for a surface maps them back before it returns.
void keep_in_page_frame(pc::ems_handle handle, unsigned first_page, unsigned first_window, unsigned count);

} // namespace graphics
