/*
 * Turns an area of the screen into a whole PCX file: a header with the first colours, then the
 * run-length coded lines, and on linear screens all colours at the end. The coded lines gather in
 * the workspace's file buffers and go out in blocks. The first write that fails ends the work, and
 * the result decides whether the file is kept.
 */
#include "graphics/pcx_encoder.h"

#include "graphics/adaptor_state.h"
#include "graphics/colors.h"
#include "graphics/display_types.h"
#include "graphics/line_access.h"
#include "graphics/pcx.h"
#include "graphics/pcx_reader.h"

#include <cstring>

namespace graphics {
namespace {

constexpr std::uint8_t version_with_palette = 5;
constexpr std::uint16_t color_palette_kind = 1;

/// The format asks for an even number.
unsigned stride_of(const rectangle& area) { return (bytes_for(area.width(), display.screen.bits) + 1) & ~1U; }

bool write_header(const pc::file& file, const rectangle& area) {
    records::pcx_header header = {};
    header.manufacturer = records::pcx_header::expected_manufacturer;
    header.version = version_with_palette;
    header.encoding = records::pcx_header::run_length_encoding;
    header.bits_per_pixel = display.screen.bits;
    // Both ends count and the picture starts at 0: an area from 10 to 19 gets an x_max of 9.
    header.x_max = area.right - area.left;
    header.y_max = area.bottom - area.top;
    header.hres = display.screen.size.width;
    header.vres = display.screen.size.height;
    header.planes = display.screen.planes;
    header.bytes_per_line = stride_of(area);
    header.palette_kind = color_palette_kind;
    read_colors_in_use();
    std::memcpy(&header.palette, &workspace.palette.colors, sizeof header.palette);
    return file.write(header);
}

bool write_lines(const pc::file& file, const rectangle& area) {
    auto& [pixels, coded, converted] = workspace.file;
    const screen_access access;
    line_access lines(display.screen);
    lines.aim_reads({area.left, std::uint16_t(area.width())});
    // An even stride may reach a byte beyond the pixels copied, which would otherwise put
    // leftovers into the file.
    pixels.fill(0);

    const unsigned stride = stride_of(area);
    const unsigned end = (area.bottom + 1) * display.screen.planes;
    std::uint8_t* output = coded.data();
    for (unsigned line = area.top * display.screen.planes; line < end;) {
        lines.copy(line++, pc::address_of(&pixels));
        output = encode_runs(output, pixels.data(), stride);
        const unsigned length = output - coded.data();
        // A line may double in coding, so the block goes out unless two strides still fit: with a
        // stride of 80, once fewer than 160 bytes are free.
        if (line == end || length + 2 * stride > coded.size()) {
            if (!file.write(coded.data(), length))
                return false;
            output = coded.data();
        }
    }
    return true;
}

bool write_trailing_palette(const pc::file& file) {
    if (display.type.layout != memory_layout::linear)
        return true;
    read_colors_in_use();
    return file.write(trailing_palette_mark) && file.write(workspace.palette.colors);
}

} // namespace

bool encode_pcx(const pc::file& file, const rectangle& area) {
    return write_header(file, area) && write_lines(file, area) && write_trailing_palette(file);
}

bool pcx_encode_from_screen(const char* name, const rectangle& area) {
    // Refused before the file is created, so a wrong area does not touch the disk.
    if (!lies_on_screen(area))
        return false;
    pc::file file(name, pc::file_mode::create);
    return file.close_or_delete(name, file && encode_pcx(file, area));
}

} // namespace graphics
