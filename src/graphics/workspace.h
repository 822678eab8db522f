#pragma once

#include "graphics/row_loops.h"
#include "pc/graphics_bios.h"

#include <array>
#include <cstdint>

namespace graphics {

template <unsigned Size> using byte_array = std::array<std::uint8_t, Size>;

/// The most of one line that is handled at once: enough for any line of any screen.
constexpr unsigned piece_size = 800;

/// Red, green and blue.
using color = byte_array<3>;

struct palette_record {
    std::array<color, pc::dac_color_count> colors;
    byte_array<pc::palette_register_count> registers;
};

/// Room around the bytes read from a file: one in front, and behind them enough longest runs to fill a piece and to
/// overshoot.
constexpr unsigned stopper_size = 2 * (piece_size / longest_run + 3);
constexpr unsigned reading_margin = 1 + stopper_size;

/// Reads in blocks as large as the room that printing needs anyway leaves.
struct file_buffers {
    static constexpr unsigned block_size = 2760;

    byte_array<piece_size + decoding_overshoot> pixels;
    byte_array<block_size + reading_margin> coded;
    byte_array<120> converted;
};

/// Begins like `file_buffers`, but reads in smaller blocks.
struct printing_buffers {
    static constexpr unsigned block_size = 512;
    static constexpr unsigned band_columns = 1024;

    decltype(file_buffers::pixels) pixels;
    byte_array<block_size + reading_margin> coded;
    byte_array<320> dots;
    std::array<byte_array<band_columns>, 2> band;
};

/// All the buffers of the kit. Its operations never overlap, so they share one place.
union shared_buffers {
    file_buffers file;
    printing_buffers printing;
    palette_record palette;
    std::array<byte_array<1920>, 2> scaling;
};
static_assert(sizeof(shared_buffers) == sizeof(printing_buffers));

inline shared_buffers workspace;

} // namespace graphics
