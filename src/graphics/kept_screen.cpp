/*
 * Saves a graphics screen to EMS or to a PCX file and puts it back later. Both ways of keeping
 * begin with `keep_mode`, which records what is not pixels or palette; `restore` chooses the
 * display type again, brings back pixels and palette, and finishes with those records. The palette
 * passes through the shared `workspace.palette`, so its contents are overwritten either way.
 */
#include "graphics/kept_screen.h"

#include "graphics/colors.h"
#include "graphics/display.h"
#include "graphics/display_types.h"
#include "graphics/ems_surface.h"
#include "graphics/line_access.h"
#include "graphics/pcx_decoder.h"
#include "graphics/pcx_encoder.h"
#include "graphics/screen_copy.h"
#include "pc/bios_data.h"

// The palette is kept in the adaptor's own form: in EMS in spare rows under the pixels, in a file after the picture.

namespace graphics {
namespace {

// Bytes in a row over all its planes: 320 by 200 in four planes has 4 * 40, and the CGA modes have
// 80.
constexpr unsigned narrowest_row = 80;
constexpr unsigned palette_rows = sizeof(palette_record) / narrowest_row + 1;

/// The monochrome mode shows two colours, but its other planes make pixels bright or blinking.
unsigned planes_to_keep() {
    return display.type.video_mode == ega_monochrome_mode ? color_planes : display.screen.planes;
}

rectangle whole_screen() {
    return {0, 0, std::uint16_t(display.screen.size.width - 1), std::uint16_t(display.screen.size.height - 1)};
}

bool copy_ems(const surface& pixels, copy_direction direction) {
    line_access lines(pixels);
    // The line after the screen's last one, where the spare rows begin. The record must be copied
    // before `copy_area`, which may map other pages.
    const pc::far_pointer palette = lines.locate(display.screen.size.height * pixels.planes, 0);
    if (!lines.succeeded())
        return false;
    if (direction == copy_direction::from_screen) {
        keep_palette();
        pc::far_write(palette, workspace.palette);
    } else {
        pc::far_read(workspace.palette, palette);
        restore_palette();
    }
    return copy_area(pixels, {}, whole_screen(), direction);
}

bool fill_file(const pc::file& file) {
    if (!encode_pcx(file, whole_screen()))
        return false;
    // Must come last in the file, as `restore_from_file` finds it by counting back from the end.
    keep_palette();
    return file.write(workspace.palette);
}

bool restore_from_file(const char* name) {
    pcx_reader reader(name);
    if (!reader || reader.file.seek(-int(sizeof(palette_record)), pc::file::origin::end) < 0 ||
        !reader.file.read(workspace.palette))
        return false;
    restore_palette();
    // Reading the palette left the file at its end, so go back to where the pixels start.
    reader.file.seek(sizeof reader.header);
    reader.inverted = false;
    const screen_access access;
    return decode_pcx(reader, display.screen, {});
}

} // namespace

void kept_screen::keep_mode() {
    // Gives up whatever was kept before, so at most one of EMS and file is set when `restore`
    // picks between them.
    release();
    display_type = display.number;
    bios_mode = pc::peek8(pc::bios_data::video_mode);
    cursor = pc::cursor_position(0);
    state.keep();
}

bool kept_screen::keep_in_ems() {
    // Must precede the copy of `display.screen` below, which takes over this number of planes for
    // the size of the allocation.
    const runtime::scoped_value<std::uint8_t> planes(display.screen.planes, planes_to_keep());
    keep_mode();
    pixels = display.screen;
    pixels.size.height += palette_rows;
    if (allocate_surface(pixels) && copy_ems(pixels, copy_direction::from_screen))
        return true;
    release();
    return false;
}

bool kept_screen::keep_in_file(const char* name) {
    const runtime::scoped_value<std::uint8_t> planes(display.screen.planes, planes_to_keep());
    keep_mode();
    pc::file file(name, pc::file_mode::create);
    if (!file.close_or_delete(name, file && fill_file(file)))
        return false;
    file_name = name;
    return true;
}

bool kept_screen::restore() const {
    if ((pixels.pages == 0 && !file_name) || !choose_display_type(display_type))
        return false;
    // Only now, because choosing the type has just set the planes anew.
    const runtime::scoped_value<std::uint8_t> planes(display.screen.planes, planes_to_keep());
    // `enter_graphics_mode` would leave a mode that is already on alone, and the changed palette
    // with it.
    if (ega_palette_changed())
        set_graphics_mode();
    enter_graphics_mode();
    const bool restored = file_name ? restore_from_file(file_name) : restore_from_ems();
    // These follow the mode change, which would overwrite them, and are put back even if the
    // pixels could not be.
    pc::set_cursor_position(0, cursor);
    pc::poke8(pc::bios_data::video_mode, bios_mode);
    state.restore();
    return restored;
}

bool kept_screen::restore_from_ems() const { return copy_ems(pixels, copy_direction::to_screen); }

void kept_screen::release() {
    release_surface(pixels);
    file_name = nullptr;
}

} // namespace graphics
