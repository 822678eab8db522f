/*
 * Paints one-colour stencils into video memory, clears the screen and finds the address of a row.
 * `paint_stencil` cuts a shape off at the bottom edge, then paints it in byte columns in planar
 * modes and pixel by pixel in the others. Finding an address selects its bank, so use a pointer
 * before asking for one in another bank.
 */
#include "graphics/drawing.h"

#include "graphics/banks.h"
#include "graphics/display_types.h"
#include "graphics/row_loops.h"
#include "graphics/vga_registers.h"
#include "graphics/video_memory.h"
#include "pc/ports.h"

namespace graphics {
namespace {

constexpr unsigned row_group_size = 0x2000;
constexpr std::uint8_t first_pixel = 0x80;

constexpr pc::indexed_register function{controller_port, function_register};
constexpr pc::indexed_register mode{controller_port, mode_register};
constexpr pc::indexed_register bit_mask{controller_port, bit_mask_register};

pc::far_pointer address_in_bank(unsigned distance) {
    select_bank(distance / bank_size);
    return pc::far_at(display.segment, distance);
}

/// A stencil that does not start on a byte's boundary is painted in two columns.
void paint_planes(point corner, const stencil& shape, unsigned height) {
    // A two-colour mode shows only some of the planes, so all get the same.
    const std::uint8_t color = display.type.depth == 1 ? -(shape.color & 1) : shape.color;
    function.write(shape.mode == write_mode::exclusive_or ? xor_function : 0);
    mode.write(color_write_mode);
    // At x = 10 the columns are bytes 1 and 2, with shifts 6 and 14; at x = 8 only byte 1, with
    // shift 8. The stride cuts off what would run into the next row.
    const unsigned end = lesser(bytes_for(corner.x + 8, 1), display.screen.stride);
    for (unsigned byte = corner.x / 8, shift = 8 - corner.x % 8; byte < end; ++byte, shift += 8)
        paint_masked_column(screen_address(corner.y, byte), shape.rows,
                            {display.screen.stride, std::uint8_t(height), std::uint8_t(shift), color});
    // The controller keeps these settings after the call, so they go back to plain writes of all
    // bits.
    function.write(0);
    mode.write(0);
    bit_mask.write(all_bits);
}

void paint_packed(point at, const stencil& shape) {
    const unsigned bits = display.screen.bits;
    // With 2 bits to a pixel, x = 5 starts at bit 10: byte 1, shift 4, mask 0x30.
    const unsigned first_bit = at.x * bits;
    const unsigned shift = 8 - bits - first_bit % 8;
    const unsigned mask = ((1 << bits) - 1) << shift;
    const pc::far_pointer address = screen_address(at.y, first_bit / 8);
    // Replacing clears the pixel's old bits first, so that the exclusive or below simply puts the
    // new ones in.
    const unsigned under = pc::peek8(address) & (shape.mode == write_mode::replace ? ~mask : all_bits);
    pc::poke8(address, under ^ (shape.color << shift & mask));
}

} // namespace

// Row 5 of a CGA screen is row 2 of group 1, at 0x2000 + 2 * 80. Without interleave the group is
// always 0.
pc::far_pointer screen_address(unsigned y, unsigned byte) {
    const unsigned row_in_group = y >> display.interleave;
    const unsigned group = y - (row_in_group << display.interleave);
    return address_in_bank(group * row_group_size + row_in_group * display.screen.stride + byte);
}

void paint_stencil(point corner, const stencil& shape) {
    if (corner.y >= display.screen.size.height)
        return;
    const unsigned height = lesser(shape.height, display.screen.size.height - corner.y);
    if (display.type.layout == memory_layout::planar)
        return paint_planes(corner, shape, height);
    for (unsigned row = 0; row < height; ++row, ++corner.y) {
        point at = corner;
        // Stops once no set bits are left: 0x90 paints the pixels at x and x + 3, then ends.
        for (std::uint8_t left = pc::peek8(shape.rows + row); left != 0 && at.x < display.screen.size.width;
             left <<= 1, ++at.x)
            if (left & first_pixel)
                paint_packed(at, shape);
    }
}

void xor_pixel(point at, std::uint8_t value) {
    paint_stencil(at, {pc::address_of(&first_pixel), 1, value, write_mode::exclusive_or});
}

void clear_screen() {
    const screen_access access;
    // Interleaved screens are cleared with the gaps behind their groups: 16 KB for CGA, 32 KB for
    // Hercules.
    const unsigned size = display.interleave != 0 ? row_group_size << display.interleave
                                                  : display.screen.stride * display.screen.size.height;
    for (unsigned done = 0; done < size; done += bank_size)
        pc::far_fill16(address_in_bank(done), 0, unsigned(lesser(size - done, bank_size)) / 2);
}

} // namespace graphics
