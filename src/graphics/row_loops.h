#pragma once

#include "pc/far_memory.h"

#include <cstdint>

// The loops that touch every byte of a picture or a character. They are in row_loops.s, which knows the layout of these
// records.

namespace graphics {

/// The same string of bits in each of a few lines, to be copied between a place on a surface and plain memory. In its
/// target it covers a byte that it shares, bytes of its own, and another that it shares.
struct bit_copy {
    static constexpr std::int8_t no_plane = -8;

    std::uint16_t whole_bytes;
    std::uint8_t first_mask; ///< 0: there is no such byte
    std::uint8_t last_mask;  ///< likewise
    std::int8_t skew;        ///< how many bits further to the right it starts in the source's first byte, -7 to 7
    bool from_place;
    std::int8_t plane; ///< of the screen, to select for the first line; each further line is in the next
    std::uint8_t lines;
    std::uint16_t memory_step; ///< from one line to the next
    std::uint16_t place_step;
};

/// A column of a stencil one byte wide on a planar screen, whose graphics controller is set to write a colour under
/// the bit mask. Each line's bits are the high byte of a word that holds a byte of the stencil, moved left.
struct masked_column {
    std::uint16_t step; ///< from one line to the next on the screen
    std::uint8_t lines; ///< not 0
    std::uint8_t shift; ///< 1 to 15
    std::uint8_t color;
};

/// In a PCX file a byte from here on holds a count in its other bits, and the byte to repeat follows.
constexpr std::uint8_t run_mark = 0xC0;
constexpr unsigned longest_run = 0x3F;

/// `decode_runs` looks at its goal only now and then, after plain bytes or two runs, and writes up to this many bytes
/// beyond it.
constexpr unsigned decoding_overshoot = 17 + 2 * longest_run;

struct run_decoding {
    std::uint8_t* input;
    std::uint8_t* output;
    std::uint8_t* goal;
};

/// Positions in a row of pixels are fixed-point numbers.
constexpr unsigned whole_pixel = 0x10000;

struct sampling {
    unsigned position; ///< of the first sample in the source
    unsigned step;
    unsigned bytes; ///< to fill with samples; not 0
    unsigned bits;  ///< to a pixel: 1, 2 or 8
};

extern "C" {

/// May read, but not use, one byte on either side of the source.
void copy_bits(pc::far_pointer place, pc::far_pointer memory, const bit_copy& shape);

/// Takes a line of the stencil from each byte at `rows`.
void paint_masked_column(pc::far_pointer place, pc::far_pointer rows, const masked_column& shape);

/// Moves `input` and `output` on until the output has reached the goal.
void decode_runs(run_decoding& state);

/// Answers the end of the output, which is at most twice as long. Reads one byte beyond the source; `bytes` is not 0.
std::uint8_t* encode_runs(std::uint8_t* target, const std::uint8_t* source, unsigned bytes);

void sample_pixels(std::uint8_t* target, const std::uint8_t* source, const sampling& samples);

/// Writes each bit of the source twice; `bytes` is not 0.
void double_bits(std::uint8_t* target, const std::uint8_t* source, unsigned bytes);
}

} // namespace graphics
