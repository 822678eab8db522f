/*
 * Hands out EMS pages to surfaces within a limit set by the caller. The count of pages in use is
 * right only if each allocated surface is released through here.
 */
#include "graphics/ems_surface.h"

#include "graphics/picture.h"

namespace graphics {
namespace {

// Zero until `set_ems_limit` is called, and until then no surface gets memory.
unsigned page_limit;
unsigned pages_in_use;

} // namespace

void set_ems_limit(unsigned kilobytes) { page_limit = kilobytes / (pc::ems_page_size / 1024); }

bool allocate_surface(surface& pixels) {
    pixels.stride = bytes_for(pixels.size.width, pixels.bits);
    // Even 65,535 rows of 65,535 bytes stay within 32 bits.
    const unsigned bytes = unsigned{pixels.stride} * pixels.planes * pixels.size.height;
    // Rounds up: 153,600 bytes take 10 pages.
    const unsigned pages = (bytes + pc::ems_page_size - 1) / pc::ems_page_size;
    if (pages == 0 || pages_in_use + pages > page_limit)
        return false;
    const auto handle = pc::ems_allocate(pages);
    if (!handle)
        return false;
    pixels.handle = *handle;
    pixels.pages = pages;
    pages_in_use += pages;
    return true;
}

void release_surface(surface& pixels) {
    if (pixels.pages == 0)
        return;
    pc::ems_release(pixels.handle);
    pages_in_use -= pixels.pages;
    // Marks the surface as without EMS, so that a second release does nothing.
    pixels.pages = 0;
}

} // namespace graphics
