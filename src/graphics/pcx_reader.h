#pragma once

#include "graphics/row_loops.h"
#include "pc/file.h"
#include "records/pcx_header.h"

#include <span>

namespace graphics {

/// The byte before the 256 colours at the end of a file.
constexpr std::uint8_t trailing_palette_mark = 0x0C;
constexpr std::uint8_t run_length_encoding = 1;

/// The lines of a PCX file as one stream of bytes, so that runs may cross planes and rows.
class pcx_reader {
public:
    /// Reads the file through `buffer`, and leaves its pixels at the start of the workspace.
    pcx_reader(const char* name, std::span<std::uint8_t> buffer);

    /// False when the file cannot be read or its header describes no picture that the kit knows.
    explicit operator bool() const { return sound; }

    /// The next bytes, at most `piece_size` of them, until the next call. Null when the file ends before.
    std::uint8_t* take(unsigned bytes);

    pc::file file;
    records::pcx_header header;

    /// Whether this is a two-colour picture whose colour 0 is the brighter one. `take` then inverts its pixels, so that
    /// it is no negative on screens and printers without a palette.
    bool inverted;

private:
    bool sound;
    std::span<std::uint8_t> block;
    std::uint8_t* input_end = nullptr; ///< until the first block is read
    std::uint8_t* untaken;
    run_decoding decoding;

    bool decode_at_least(unsigned bytes);
    bool read_on();
};

void invert_bytes(std::uint8_t* bytes, unsigned count);

} // namespace graphics
