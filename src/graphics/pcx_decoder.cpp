#include "graphics/pcx_decoder.h"

#include "graphics/adaptor_state.h"
#include "graphics/display_types.h"
#include "graphics/line_access.h"
#include "graphics/pcx.h"
#include "graphics/workspace.h"

#include <algorithm>
#include <cstring>

namespace graphics {
namespace {

/// One plane of packed 16-colour pixels. The multiplication gathers eight scattered bits in the top byte.
void split_nibbles(const std::uint8_t* source, unsigned pixels, unsigned plane) {
    for (std::uint8_t& byte : std::span(workspace.file.converted.data(), bytes_for(pixels, 1))) {
        std::uint32_t eight;
        std::memcpy(&eight, source, sizeof eight);
        source += sizeof eight;
        eight = eight >> plane & 0x11111111;
        byte = ((eight | eight >> 3) & 0x03030303) * 0x40100401 >> 24;
    }
}

/// Takes a file line by line, and each line in pieces that fit the buffers.
class decoder {
public:
    decoder(pcx_reader& reader, const surface& target, point corner)
        : reader(reader), lines(target), left(corner.x), bits(reader.header.bits_per_pixel),
          planes(reader.header.plane_count()), width(std::min(reader.header.width(), target.size.width - corner.x)),
          converts(bits != target.bits || (planes != 1 && planes != target.planes)),
          piece_bytes(converts ? workspace.file.converted.size() * bits / target.bits : piece_size),
          first_line(corner.y * target.planes) {}

    bool decode_rows(int rows) {
        for (; rows > 0; --rows, first_line += lines.pixels.planes)
            for (plane = 0; plane < planes; ++plane)
                if (!decode_line())
                    return false;
        return lines.succeeded();
    }

private:
    pcx_reader& reader;
    line_access lines;
    const int left;
    const unsigned bits;
    const unsigned planes;
    const int width; ///< as far as it lands on the target
    const bool converts;
    const unsigned piece_bytes;
    unsigned first_line; ///< the target's first one of the current row
    unsigned plane = 0;
    int aimed_offset = -1;
    stretch part = {};

    bool decode_line() {
        const int stride = reader.header.bytes_per_line;
        for (int offset = 0; offset < stride; offset += piece_bytes) {
            const std::uint8_t* piece = reader.take(std::min<unsigned>(stride - offset, piece_bytes));
            if (!piece)
                return false;
            if (offset != aimed_offset)
                aim(offset);
            if (part.pixels == 0)
                continue;
            converts ? convert(piece) : place(piece);
        }
        return true;
    }

    void aim(int offset) {
        const int x = offset * 8 / bits;
        aimed_offset = offset;
        part = {std::uint16_t(left + x), std::uint16_t(std::clamp<int>(width - x, 0, piece_bytes * 8 / bits))};
        lines.aim_writes(part);
    }

    /// A file's only plane goes to every plane of the target.
    void place(const std::uint8_t* piece) {
        const pc::far_pointer source = pc::address_of(piece);
        for (unsigned target_plane = plane; target_plane < lines.pixels.planes; target_plane += planes)
            lines.copy(first_line + target_plane, source);
    }

    void convert(const std::uint8_t* piece) {
        const pc::far_pointer converted = pc::address_of(&workspace.file.converted);
        for (unsigned target_plane = 0; target_plane < lines.pixels.planes; ++target_plane) {
            if (bits == color_planes && lines.pixels.planes == color_planes) {
                split_nibbles(piece, part.pixels, target_plane);
            } else {
                fetch_earlier_planes(first_line + target_plane, converted);
                merge_pixels(piece, target_plane);
            }
            lines.copy(first_line + target_plane, converted);
        }
    }

    void fetch_earlier_planes(unsigned line, pc::far_pointer converted) {
        workspace.file.converted.fill(0);
        if (plane == 0)
            return;
        lines.aim_reads(part);
        lines.copy(line, converted);
        lines.aim_writes(part);
    }

    /// The slow way for rare formats: adds the piece's share of each pixel's colour to a plane of the target.
    void merge_pixels(const std::uint8_t* piece, unsigned target_plane) const {
        const unsigned target_bits = lines.pixels.bits;
        for (unsigned x = 0; x < part.pixels; ++x) {
            unsigned share = std::uint8_t(piece[x * bits / 8] << x * bits % 8) >> (8 - bits) << plane;
            if (bits * planes == 1)
                share = -share;
            const std::uint8_t leftmost = share >> target_plane << (8 - target_bits);
            workspace.file.converted[x * target_bits / 8] |= leftmost >> x * target_bits % 8;
        }
    }
};

} // namespace

bool decode_pcx(pcx_reader& reader, const surface& target, point corner) {
    if (!reader || reader.header.depth() > target.bits * target.planes)
        return false;
    return decoder(reader, target, corner).decode_rows(std::min(reader.header.height(), target.size.height - corner.y));
}

bool pcx_decode_to_screen(const char* name, point corner) {
    pcx_reader reader(name, workspace.file.coded);
    const screen_access access;
    return decode_pcx(reader, display.screen, corner);
}

} // namespace graphics
