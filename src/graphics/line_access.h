#pragma once

#include "graphics/row_loops.h"
#include "graphics/surface.h"

namespace graphics {

/// Neighbouring pixels of a row.
struct stretch {
    std::uint16_t x;
    std::uint16_t pixels;
};

/// The lines that are copied at once: one, or all planes of a row.
struct line_group {
    std::uint16_t lines = 1;
    std::uint16_t memory_step = 0; ///< from one to the next in plain memory
};

/// Copies the same stretch of many lines between a surface and plain memory. A line is one plane of one row, and lines
/// are numbered as a PCX file orders them: row by row, and within a row plane by plane. A stretch takes at most 4 KB.
/// The screen needs a living `screen_access`.
class line_access {
public:
    explicit line_access(const surface& pixels, line_group group = {});
    ~line_access();

    /// Single lines in EMS need only the lower half of the page frame. This lets a second surface have the other half.
    void use_upper_windows() { first_window = 2; }

    /// Makes `copy` write the stretch, from memory where it starts `first_bit` bits into a byte.
    void aim_writes(stretch part, unsigned first_bit = 0);

    /// Makes `copy` read the stretch, into memory where it starts on a byte. The rest of its last byte stays.
    void aim_reads(stretch part);

    void copy(unsigned line, pc::far_pointer memory);

    /// Where a byte of a line lies until the next call.
    pc::far_pointer locate(unsigned line, unsigned byte);

    /// False once an EMS page could not be mapped. Nothing is copied from then on, and `locate` is of no use.
    bool succeeded() const { return !failed; }

    const surface& pixels;

private:
    bit_copy shape = {};
    unsigned first_byte = 0;
    unsigned first_window = 0;
    unsigned pages_per_view = 0;
    static constexpr unsigned no_view = ~0U;
    unsigned mapped_view = no_view;
    std::uint16_t segment = 0;
    bool failed = false;

    void set_shape(unsigned target_bit, unsigned pixel_count);
    void map(unsigned view);
};

} // namespace graphics
