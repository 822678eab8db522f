/*
 * Wraps the video BIOS's calls for colours, palettes and fonts. Tables travel by far address in
 * ES:DX, and the caller's buffer must be long enough for what the function moves. The setters
 * report no failure, so installed_video_bios is there to tell which services exist.
 */
#include "pc/graphics_bios.h"

#include "pc/interrupt.h"
#include "pc/video_identity.h"

namespace pc {
namespace {

enum function : std::uint16_t {
    select_cga_colors = 0x0B00,
    write_all_palette_registers = 0x1002,
    read_all_palette_registers = 0x1009,
    write_dac_block = 0x1012,
    read_dac_block = 0x1017,
    sum_dac_block = 0x101B,
    locate_font = 0x1130,
    video7_get_mode = 0x6F04,
    video7_set_mode = 0x6F05,
};

enum font : std::uint16_t { font_8x14 = 0x0200, font_8x8 = 0x0300, font_8x16 = 0x0600 };

reply call_video(unsigned ax, unsigned bx) { return call(service::video, ax, bx); }

void call_with_table(function number, const void* table, unsigned count = 0) {
    // BX is 0, so a DAC block starts at colour 0, and CX has the number of colours.
    call_with_buffer(service::video, number, address_of(table), packed(0, count));
}

} // namespace

video_bios installed_video_bios() {
    if (!ega_is_active())
        return video_bios::cga;
    // The codes are compared by order: vga_mono and whatever lies above it count as VGA.
    return active_display_code() >= display_code::vga_mono ? video_bios::vga : video_bios::ega;
}

void set_cga_colors(unsigned selection) {
    constexpr unsigned color_set_shift = 5;
    call_video(select_cga_colors, selection % (1 << color_set_shift));
    // Bit 5 picks the palette in a call of its own: selection 0x31 sends 0x11 with BH 0, then 1
    // with BH 1.
    call_video(select_cga_colors, word_of(1, selection >> color_set_shift & 1));
}

void set_palette_registers(const void* registers) { call_with_table(write_all_palette_registers, registers); }

void read_palette_registers(void* registers) { call_with_table(read_all_palette_registers, registers); }

void set_dac_colors(const void* colors, unsigned count) { call_with_table(write_dac_block, colors, count); }

void read_dac_colors(void* colors, unsigned count) { call_with_table(read_dac_block, colors, count); }

void sum_dac_to_grey() { call_with_table(sum_dac_block, nullptr, dac_color_count); }

far_pointer rom_font(unsigned height) {
    // The font's address comes back in ES:BP, which a reply lacks. A height other than 8 or 14
    // gets the 16-row font.
    const registers answer = query(service::video, locate_font,
                                   height == 8    ? font_8x8
                                   : height == 14 ? font_8x14
                                                  : font_8x16);
    return far_at(answer.es, answer.bp);
}

void set_video7_mode(std::uint8_t mode) { call_video(video7_set_mode, mode); }

std::uint8_t video7_mode() { return low_byte(call_video(video7_get_mode, 0).ax); }

} // namespace pc
