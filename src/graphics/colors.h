#pragma once

#include "graphics/workspace.h"

// The palette of each adaptor. All of this works on `workspace.palette`.

namespace graphics {

/// Copies between the adaptor and the record as much as can be read back, in the adaptor's own form.
void keep_palette();
void restore_palette();

/// Whether the kit has changed an EGA's palette since the mode was set. What it held before could not be read.
bool ega_palette_changed();
void forget_ega_palette();

/// What each pixel value looks like, with eight bits to a channel.
void read_colors_in_use();

/// The reverse, as nearly as the adaptor can. Spoils the record.
void apply_colors();

void fill_standard_colors();

/// The four colours for a value of the CGA's colour-select register.
void fill_cga_colors(unsigned selection);

constexpr unsigned cga_bright_bit = 0x10;
constexpr unsigned cga_cyan_set_bit = 0x20;
constexpr unsigned standard_cga_selection = cga_cyan_set_bit | cga_bright_bit;

void fill_black_and_white();

} // namespace graphics
