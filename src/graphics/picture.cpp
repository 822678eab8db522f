/*
 * Keeps a picture as a surface in EMS and passes that surface to the functions that decode, scale
 * and copy. Loading, rescaling and showing fail without pages, so create has to succeed first.
 */
#include "graphics/picture.h"

#include "graphics/display_types.h"
#include "graphics/ems_surface.h"
#include "graphics/pcx_decoder.h"
#include "graphics/scaling.h"
#include "graphics/screen_copy.h"

namespace graphics {

bool picture::create(extent size, picture_colors colors) {
    release();
    pixels.size = size;
    pixels.bits = display.screen.bits;
    // Two colours need one plane, a quarter of the memory where the screen has four.
    pixels.planes = colors == picture_colors::two ? 1 : display.screen.planes;
    return allocate_surface(pixels);
}

void picture::release() { release_surface(pixels); }

bool picture::load_pcx(const char* name) {
    pcx_reader reader(name);
    return *this && decode_pcx(reader, pixels, {});
}

bool picture::rescale_from(const picture& original) { return *this && original && rescale(pixels, original.pixels); }

bool picture::show(point origin, const rectangle& area) const {
    return *this && copy_area(pixels, origin, area, copy_direction::to_screen);
}

} // namespace graphics
