#pragma once

namespace graphics {

/// Gives the screen the colours of a PCX file, as nearly as the adaptor can. When they cannot be read, the colours
/// stay.
void load_pcx_palette(const char* name);

/// For a two-colour picture in a 16-colour mode: the standard colours, among which it is white on black.
void load_standard_palette();

/// VGA only. Loading a palette brings the colours back.
void sum_palette_to_grey();

} // namespace graphics
