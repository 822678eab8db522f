#pragma once

#include "pc/far_memory.h"

#include <cstdint>

// The video BIOS's services for colours, ROM fonts and the Video Seven's own modes.

namespace pc {

/// The newest set of video services that the BIOS offers. A Hercules card has those of the CGA.
enum class video_bios : std::uint8_t { cga, ega, vga };

video_bios installed_video_bios();

/// Chooses among the fixed colours of the four-colour mode; the bits are those of `bios_data::cga_colors`.
void set_cga_colors(unsigned selection);

/// Sixteen registers and the border's. They hold colours on an EGA, and numbers of DAC colours on a VGA.
constexpr unsigned palette_register_count = 17;

void set_palette_registers(const void* registers);
void read_palette_registers(void* registers); ///< VGA only

/// The VGA's DAC has three bytes of six bits for each colour.
constexpr unsigned dac_color_count = 256;

void set_dac_colors(const void* colors, unsigned count);
void read_dac_colors(void* colors, unsigned count = dac_color_count);
void sum_dac_to_grey();

/// The glyphs that are 8, 14 or 16 rows high, a byte to a row. Needs an EGA's or a VGA's BIOS.
far_pointer rom_font(unsigned height);

void set_video7_mode(std::uint8_t mode);
std::uint8_t video7_mode();

} // namespace pc
