#include "graphics/pcx_reader.h"

#include "graphics/surface.h"

#include <cstring>
#include <span>

namespace graphics {
namespace {

constexpr std::uint8_t longest_run_mark = run_mark | longest_run;

std::uint8_t* pixel_buffer() { return workspace.file.pixels.data(); }

/// The byte in front takes a count that is left over from the block before.
std::uint8_t* block() { return workspace.file.coded.data() + 1; }

} // namespace

pcx_reader::pcx_reader(const char* name, unsigned block_size)
    : block_size(block_size), untaken(pixel_buffer()), decoding{nullptr, untaken, untaken}, file(name) {
    if (!file || !file.read(header))
        return;
    width = header.width();
    height = header.height();
    planes = header.plane_count();
    if (header.verdict() == records::pcx_verdict::showable)
        depth = header.depth();
    // Green alone, because old programs keep a CGA colour number where red belongs.
    inverted = depth == 1 && header.palette[0].green > header.palette[1].green;
}

std::uint8_t* pcx_reader::take(unsigned bytes) {
    if (untaken + bytes > decoding.output && !decode_at_least(bytes))
        return nullptr;
    std::uint8_t* taken = untaken;
    untaken += bytes;
    if (inverted)
        for (std::uint8_t& byte : std::span(taken, bytes))
            byte = ~byte;
    return taken;
}

// Decodes as many such pieces as fit, since short lines would spend their time getting the decoder going.
bool pcx_reader::decode_at_least(unsigned bytes) {
    const unsigned left_over = decoding.output - untaken;
    untaken = static_cast<std::uint8_t*>(std::memmove(pixel_buffer(), untaken, left_over));
    decoding.output = untaken + left_over;
    decoding.goal = untaken + piece_size / bytes * bytes;
    if (!input_end)
        read_on();
    do
        decode_runs(decoding);
    while (decoding.input > input_end && read_on());
    return decoding.output >= untaken + bytes;
}

// The decoder does not watch its input. Behind that lies a stopper of long runs, which soon take it to its goal.
bool pcx_reader::read_on() {
    // What came of the stopper is taken back. Its first byte may have served a count that ended the block.
    const unsigned overrun = decoding.input - input_end;
    decoding.output -= overrun / 2 * longest_run;
    decoding.input = block();
    if (overrun % 2 != 0) {
        decoding.output -= input_end[-1] & longest_run;
        *--decoding.input = input_end[-1];
    }
    const unsigned count = file.read_some(block(), block_size);
    input_end = block() + count;
    std::memset(input_end, longest_run_mark, stopper_size);
    return count != 0;
}

} // namespace graphics
