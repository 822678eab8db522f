#include "graphics/drawing.h"

#include "graphics/banks.h"
#include "graphics/display_types.h"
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

void paint_planes(point left, std::uint8_t pattern, ink paint) {
    // A two-colour mode shows only some of the planes, so all get the same.
    const std::uint8_t color = display.type.depth == 1 ? -(paint.color & 1) : paint.color;
    function.write(paint.mode == write_mode::exclusive_or ? xor_function : 0);
    mode.write(color_write_mode);
    std::uint16_t masks = pattern << (8 - left.x % 8);
    for (unsigned byte = left.x / 8; masks != 0 && byte < display.screen.stride; ++byte, masks <<= 8) {
        const pc::far_pointer address = screen_address(left.y, byte);
        bit_mask.write(masks >> 8);
        // Reading the byte loads the latches, so the masked write keeps the other pixels.
        pc::peek8(address);
        pc::poke8(address, color);
    }
    function.write(0);
    mode.write(0);
    bit_mask.write(all_bits);
}

void paint_packed(point at, ink paint) {
    const unsigned bits = display.screen.bits;
    const unsigned first_bit = at.x * bits;
    const unsigned shift = 8 - bits - first_bit % 8;
    const unsigned mask = ((1 << bits) - 1) << shift;
    const pc::far_pointer address = screen_address(at.y, first_bit / 8);
    const unsigned under = pc::peek8(address) & (paint.mode == write_mode::replace ? ~mask : all_bits);
    pc::poke8(address, under ^ (paint.color << shift & mask));
}

} // namespace

pc::far_pointer screen_address(unsigned y, unsigned byte) {
    const unsigned row_in_group = y >> display.interleave;
    const unsigned group = y - (row_in_group << display.interleave);
    return address_in_bank(group * row_group_size + row_in_group * display.screen.stride + byte);
}

void paint_pixels(point left, std::uint8_t pattern, ink paint) {
    if (left.y >= display.screen.size.height)
        return;
    if (display.type.layout == memory_layout::planar)
        return paint_planes(left, pattern, paint);
    for (; pattern != 0 && left.x < display.screen.size.width; pattern <<= 1, ++left.x)
        if (pattern & first_pixel)
            paint_packed(left, paint);
}

void xor_pixel(point at, std::uint8_t value) { paint_pixels(at, first_pixel, {value, write_mode::exclusive_or}); }

void clear_screen() {
    const screen_access access;
    const unsigned size = display.interleave != 0 ? row_group_size << display.interleave
                                                  : display.screen.stride * display.screen.size.height;
    for (unsigned done = 0; done < size; done += bank_size)
        pc::far_fill16(address_in_bank(done), 0, unsigned(lesser(size - done, bank_size)) / 2);
}

} // namespace graphics
