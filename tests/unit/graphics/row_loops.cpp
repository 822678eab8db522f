// Plain twins of the routines in row_loops.s.

#include "graphics/row_loops.h"

#include "graphics/vga_registers.h"
#include "graphics_pc.h"
#include "pc/ports.h"

#include <algorithm>

namespace graphics {
namespace {

bool bit_at(const std::uint8_t* bytes, unsigned bit) { return bytes[bit / 8] << bit % 8 & 0x80; }

void set_bit(std::uint8_t* bytes, unsigned bit, bool on) {
    const int mask = 0x80 >> bit % 8;
    bytes[bit / 8] = on ? bytes[bit / 8] | mask : bytes[bit / 8] & ~mask;
}

void copy_line(pc::far_pointer target, pc::far_pointer source, const bit_copy& shape) {
    const unsigned first = std::countl_zero(shape.first_mask) % 8;
    const unsigned count = std::popcount(shape.first_mask) + 8 * shape.whole_bytes + std::popcount(shape.last_mask);
    std::uint8_t* to = graphics_pc::current().at(target, (first + count + 7) / 8);
    const std::uint8_t* from = graphics_pc::current().at(source, (first + shape.skew + count + 7) / 8);
    if (count == 8U * shape.whole_bytes && shape.skew == 0) {
        std::copy_n(from, shape.whole_bytes, to);
        return;
    }
    for (unsigned bit = first; bit < first + count; ++bit)
        set_bit(to, bit, bit_at(from, bit + shape.skew));
}

} // namespace

void copy_bits(pc::far_pointer place, pc::far_pointer memory, const bit_copy& shape) {
    for (int line = 0; line < shape.lines;
         ++line, place = place + shape.place_step, memory = memory + shape.memory_step) {
        if (shape.plane != bit_copy::no_plane) {
            pc::indexed_register{sequencer_port, map_mask_register}.write(1 << (shape.plane + line));
            pc::indexed_register{controller_port, read_map_register}.write(shape.plane + line);
        }
        shape.from_place ? copy_line(memory, place, shape) : copy_line(place, memory, shape);
    }
}

void paint_masked_column(pc::far_pointer place, pc::far_pointer rows, const masked_column& shape) {
    for (unsigned line = 0; line < shape.lines; ++line, place = place + shape.step) {
        pc::indexed_register{controller_port, bit_mask_register}.write(pc::peek8(rows + line) << shape.shift >> 8);
        pc::peek8(place);
        pc::poke8(place, shape.color);
    }
}

void decode_runs(run_decoding& state) {
    constexpr int plain_bytes_to_a_step = decoding_overshoot - longest_run;
    while (state.output < state.goal) {
        int plain_bytes = 0;
        for (; plain_bytes < plain_bytes_to_a_step && *state.input < run_mark; ++plain_bytes)
            *state.output++ = *state.input++;
        if (plain_bytes < plain_bytes_to_a_step) {
            state.output = std::fill_n(state.output, state.input[0] - run_mark, state.input[1]);
            state.input += 2;
        }
    }
}

std::uint8_t* encode_runs(std::uint8_t* target, const std::uint8_t* source, unsigned bytes) {
    for (unsigned count = 0; bytes > 0; bytes -= count, source += count) {
        for (count = 1; count < std::min(bytes, longest_run) && source[count] == *source;)
            ++count;
        if (count > 1 || *source >= run_mark)
            *target++ = run_mark + count;
        *target++ = *source;
    }
    return target;
}

void sample_pixels(std::uint8_t* target, const std::uint8_t* source, const sampling& samples) {
    for (unsigned bit = 0; bit < samples.bytes * 8; ++bit) {
        const unsigned pixel = (samples.position + bit / samples.bits * samples.step) / whole_pixel;
        set_bit(target, bit, bit_at(source, pixel * samples.bits + bit % samples.bits));
    }
}

void double_bits(std::uint8_t* target, const std::uint8_t* source, unsigned bytes) {
    sample_pixels(target, source, {0, whole_pixel / 2, 2 * bytes, 1});
}

} // namespace graphics
