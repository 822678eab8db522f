#pragma once

#include "graphics/workspace.h"
#include "pc/file.h"
#include "records/pcx_header.h"

namespace graphics {

/// The byte before the 256 colours at the end of a file.
constexpr std::uint8_t trailing_palette_mark = 0x0C;

/// The lines of a PCX file as one stream of bytes, so that runs may cross planes and rows.
class pcx_reader {
    unsigned block_size;
    std::uint8_t* input_end = nullptr; ///< until the first block is read
    std::uint8_t* untaken;
    run_decoding decoding;

public:
    /// Takes nothing of the workspace before the first `take`, and then the start of `file_buffers`.
    explicit pcx_reader(const char* name, unsigned block_size = file_buffers::block_size);

    /// False when the file cannot be read or its header describes no picture that the kit draws.
    explicit operator bool() const { return depth != 0; }

    /// The next bytes, at most `piece_size` of them, until the next call. Null when the file ends before.
    std::uint8_t* take(unsigned bytes);

    pc::file file;
    int width;
    int height;
    unsigned planes;
    unsigned depth = 0;

    /// Whether this is a two-colour picture whose colour 0 is the brighter one. `take` then inverts its pixels, so that
    /// it is no negative on screens and printers without a palette.
    bool inverted;

    records::pcx_header header;

private:
    bool decode_at_least(unsigned bytes);
    bool read_on();
};

} // namespace graphics
