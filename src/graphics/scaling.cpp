/*
 * Scales by giving each target pixel the source pixel at the same relative place. For each strip
 * `aim` points both line accesses and sets `samples` and `source_bytes`, on which `scale_line`
 * then relies. `scale_strip` copies a source line into the first workspace buffer, has it scaled
 * there and in the second, and sends the result to the target. Errors of either access are looked
 * at once, after the last strip.
 */
#include "graphics/scaling.h"

#include "graphics/line_access.h"
#include "graphics/workspace.h"

#include <utility>

namespace graphics {
namespace {

constexpr unsigned buffer_size = sizeof workspace.scaling[0];

/// A full buffer must hold the doubles of a whole number of bytes.
constexpr unsigned most_doublings = 7;
static_assert(buffer_size % (1 << most_doublings) == 0);

/// Works through the target in upright strips, each as wide as the buffers allow.
class scaler {
public:
    scaler(const surface& target, const surface& source)
        : from(source), to(target), samples{0, source.size.width * whole_pixel / target.size.width, 0, source.bits} {
        to.use_upper_windows();
    }

    bool scale() {
        const unsigned capacity = buffer_size * 8 / samples.bits;
        // When the picture shrinks, the source line is the longer one and sets the limit. At 8
        // bits and a step of 3 pixels, 1919 / 3 = 639 is cut to 632, a multiple of 8, so that the
        // next strip starts on a target byte. From a step of 240 pixels on, nothing is left.
        const unsigned strip_width =
            samples.step <= whole_pixel ? capacity : (capacity - 1) * whole_pixel / samples.step / 8 * 8;
        if (strip_width == 0)
            return false;
        const unsigned width = to.pixels.size.width;
        for (unsigned x = 0; x < width; x += strip_width) {
            aim(x, lesser(width - x, strip_width));
            for (unsigned plane = 0; plane < to.pixels.planes; ++plane)
                scale_strip(plane);
        }
        return from.succeeded() && to.succeeded();
    }

private:
    line_access from;
    line_access to;
    sampling samples;
    unsigned source_bytes = 0;

    void aim(unsigned x, unsigned width) {
        const unsigned start = x * samples.step;
        samples.position = start % whole_pixel;
        samples.bytes = bytes_for(width, samples.bits);
        const unsigned source_width = (samples.position + (width - 1) * samples.step) / whole_pixel + 1;
        source_bytes = bytes_for(source_width, samples.bits);
        from.aim_reads({std::uint16_t(start / whole_pixel), std::uint16_t(source_width)});
        to.aim_writes({std::uint16_t(x), std::uint16_t(width)});
    }

    void scale_strip(unsigned plane) {
        const unsigned height = to.pixels.size.height;
        const unsigned planes = to.pixels.planes;
        unsigned scaled_row = ~0U;
        pc::far_pointer scaled;
        for (unsigned y = 0; y < height; ++y) {
            const unsigned row = y * from.pixels.size.height / height;
            // Target rows can share a source row: 2 rows onto 4 give 0, 0, 1, 1. The line scaled
            // last is still in the workspace then.
            if (row != scaled_row) {
                from.copy(row * planes + plane, pc::address_of(&workspace.scaling[0]));
                scaled = pc::address_of(scale_line());
                scaled_row = row;
            }
            to.copy(y * planes + plane, scaled);
        }
    }

    /// Zooming in doubles the width again and again, which can be done a byte at a time instead of bit by bit.
    bool only_doubles() const {
        // Doubling ignores `samples.position`, so each strip has to start on a source byte. Strips
        // of 15360 pixels do: even at 128-fold zoom they start 120 source pixels, or 15 bytes,
        // apart.
        return samples.bits == 1 && samples.step <= whole_pixel && samples.step >= whole_pixel >> most_doublings &&
               (samples.step & (samples.step - 1)) == 0;
    }

    const std::uint8_t* scale_line() const {
        std::uint8_t* line = workspace.scaling[0].data();
        std::uint8_t* spare = workspace.scaling[1].data();
        if (!only_doubles()) {
            sample_pixels(spare, line, samples);
            return spare;
        }
        // After each swap `line` is the newest result: at a quarter-pixel step 10 bytes become 20,
        // then 40.
        for (unsigned step = samples.step, bytes = source_bytes; step < whole_pixel; step *= 2, bytes *= 2) {
            double_bits(spare, line, bytes);
            std::swap(line, spare);
        }
        return line;
    }
};

} // namespace

bool rescale(const surface& target, const surface& source) {
    return target.bits == source.bits && target.planes == source.planes && scaler(target, source).scale();
}

} // namespace graphics
