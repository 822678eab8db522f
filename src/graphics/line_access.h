#pragma once

#include "graphics/row_loops.h"
#include "graphics/surface.h"

namespace graphics {

/// Neighbouring pixels of a row.
struct stretch {
    std::uint16_t x;
    std::uint16_t pixels;
};

/// Two surfaces in EMS can be worked on at once, each through two of the page frame's windows.
enum class window_pair : std::uint8_t { lower = 0, upper = 2 };

/// Copies the same stretch of many lines between a surface and plain memory. A line is one plane of one row, and lines
/// are numbered as a PCX file orders them: row by row, and within a row plane by plane. A stretch takes at most one
/// EMS page. The screen needs a living `screen_access`.
class line_access {
public:
    explicit line_access(const surface& pixels, window_pair windows = window_pair::lower);

    /// Makes `copy` write the stretch, from memory where it starts `first_bit` bits into a byte.
    void aim_writes(stretch part, unsigned first_bit = 0);

    /// Makes `copy` read the stretch, into memory where it starts on a byte. The rest of its last byte stays.
    void aim_reads(stretch part);

    void copy(unsigned line, pc::far_pointer memory);

    /// Where a byte of a line lies until the next call, or null when its EMS page cannot be mapped.
    pc::far_pointer locate(unsigned line, unsigned byte);

    /// False once a page could not be mapped; nothing is copied to or from such a page.
    bool succeeded() const { return !failed; }

    const surface& pixels;

private:
    unsigned first_byte = 0;
    unsigned mapped_page = ~0U;
    bit_copy shape = {};
    std::uint16_t window_segment = 0;
    window_pair windows;
    bool reading = false;
    bool failed = false;

    void set_shape(unsigned target_bit, unsigned bit_count);
    void move(pc::far_pointer place, pc::far_pointer memory) const;
    void copy_across_banks(unsigned line, pc::far_pointer memory, pc::far_pointer place);
    bool map(unsigned page);
};

} // namespace graphics
