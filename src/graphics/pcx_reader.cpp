#include "graphics/pcx_reader.h"

#include "graphics/surface.h"
#include "graphics/workspace.h"

#include <cstring>

namespace graphics {
namespace {

/// A run of no bytes: it ends the decoder's step.
constexpr unsigned stopper_size = 2;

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
    : file(name), buffer(buffer), buffer_end(buffer.data()),
      untaken(pixel_buffer()), decoding{buffer_end, buffer_end, untaken, untaken} {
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
    decoding.output_goal = untaken + piece_size / bytes * bytes;
    do
        decode_runs(decoding);
    while (decoding.output < decoding.output_goal && read_on());
    return decoding.output >= untaken + bytes;
}

// The decoder stops short of the buffer's end; the few bytes that it leaves go in front of the new ones.
bool pcx_reader::read_on() {
    const int left_over = buffer_end - decoding.input;
    if (left_over < 0)
        return false;
    std::uint8_t* fresh = buffer.data() + decoding_step_input;
    decoding.input = static_cast<std::uint8_t*>(std::memmove(fresh - left_over, decoding.input, left_over));
    const unsigned count = file.read_some(fresh, buffer.size() - decoding_step_input - stopper_size);
    buffer_end = fresh + count;
    decoding.input_goal = buffer_end - decoding_step_input;
    if (count == 0)
        close_input();
    return true;
}

// Lets the decoder take the last whole codes of the file and then run into a stopper, past the buffer's end.
void pcx_reader::close_input() {
    std::uint8_t* code = decoding.input;
    while (code < buffer_end)
        code += *code >= run_mark ? 2 : 1;
    if (code > buffer_end)
        --buffer_end;
    *buffer_end = run_mark;
    decoding.input_goal = buffer_end + 1;
}

void invert_bytes(std::uint8_t* bytes, unsigned count) {
    for (std::uint8_t& byte : std::span(bytes, count))
        byte = ~byte;
}

} // namespace graphics
