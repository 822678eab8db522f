/*
 * Reads and changes text-mode settings that lie partly in the BIOS data area and partly in the
 * adaptor's registers. `vga_text_settings` is filled by `read` and put back by `write`, in the
 * same order.
 */
#include "pc/text_settings.h"

#include "pc/bios_data.h"
#include "pc/interrupt.h"
#include "pc/ports.h"

namespace pc {
namespace {

constexpr std::uint16_t set_blinking = 0x1003;

constexpr std::uint8_t blink_bit = 0x20;
constexpr unsigned mode_control_port_distance = 4;

constexpr std::uint8_t cursor_registers[] = {0x0A, 0x0B, 0x0E, 0x0F};

indexed_register cursor_register(unsigned which) { return {peek16(bios_data::crt_port), cursor_registers[which]}; }

} // namespace

bool attributes_blink() { return peek8(bios_data::mode_control) & blink_bit; }

void set_attributes_blink(bool blink) {
    // Changes one bit of the BIOS's copy and keeps the rest: 0x29 without blinking becomes 0x09.
    // On a CGA that value goes to the port directly, 0x3D4 + 4 = 0x3D8.
    const std::uint8_t control = (peek8(bios_data::mode_control) & ~blink_bit) | (blink ? blink_bit : 0);
    poke8(bios_data::mode_control, control);
    if (installed_video_bios() != video_bios::cga)
        call(service::video, set_blinking, blink);
    else
        out8(peek16(bios_data::crt_port) + mode_control_port_distance, control);
}

void vga_text_settings::read() {
    read_palette_registers(&palette);
    // Three bytes make a colour, so 192 bytes are 64 colours.
    read_dac_colors(&colors, colors.size() / 3);
    for (unsigned i = 0; i < cursor.size(); ++i)
        cursor[i] = cursor_register(i).read();
}

void vga_text_settings::write() const {
    set_palette_registers(&palette);
    set_dac_colors(&colors, colors.size() / 3);
    for (unsigned i = 0; i < cursor.size(); ++i)
        cursor_register(i).write(cursor[i]);
}

} // namespace pc
