#include "graphics/pcx_reader.h"

#include "graphics/surface.h"
#include "graphics/workspace.h"

#include <cstring>

namespace graphics {
namespace {

constexpr std::uint8_t longest_run_mark = run_mark | longest_run;

std::uint8_t* pixel_buffer() { return workspace.file.pixels.data(); }

bool describes_a_picture(const records::pcx_header& header) {
    const unsigned bits = header.bits_per_pixel;
    const bool known_depth =
        bits == 1 ? header.planes <= 4 : header.planes <= 1 && (bits == 2 || bits == 4 || bits == 8);
    return header.manufacturer == records::pcx_header::expected_manufacturer && known_depth &&
           header.encoding == run_length_encoding && header.width() > 0 && header.height() > 0 &&
           header.bytes_per_line >= bytes_for(header.width(), bits);
}

} // namespace

pcx_reader::pcx_reader(const char* name, std::span<std::uint8_t> buffer)
    : file(name), block(buffer.subspan(1, buffer.size() - reading_margin)),
      untaken(pixel_buffer()), decoding{nullptr, untaken, untaken} {
    sound = file && file.read(header) && describes_a_picture(header);
    // Green alone, because old programs keep a CGA colour number where red belongs.
    inverted = sound && header.depth() == 1 && header.palette[0].green > header.palette[1].green;
}

std::uint8_t* pcx_reader::take(unsigned bytes) {
    if (untaken + bytes > decoding.output && !decode_at_least(bytes))
        return nullptr;
    std::uint8_t* taken = untaken;
    untaken += bytes;
    if (inverted)
        invert_bytes(taken, bytes);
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
    decoding.input = block.data();
    if (overrun % 2 != 0) {
        decoding.output -= input_end[-1] & longest_run;
        *--decoding.input = input_end[-1];
    }
    const unsigned count = file.read_some(block.data(), block.size());
    input_end = block.data() + count;
    std::memset(input_end, longest_run_mark, stopper_size);
    return count != 0;
}

void invert_bytes(std::uint8_t* bytes, unsigned count) {
    for (std::uint8_t& byte : std::span(bytes, count))
        byte = ~byte;
}

} // namespace graphics
