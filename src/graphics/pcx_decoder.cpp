#include "graphics/pcx_decoder.h"

#include "graphics/adaptor_state.h"
#include "graphics/display_types.h"
#include "graphics/line_access.h"
#include "graphics/pcx.h"
#include "graphics/workspace.h"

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

/// How a file's lines reach a surface: in pieces that fit the buffers, and if possible all planes of a row at once.
struct decoding_plan {
    pcx_reader* reader;
    line_access* lines;
    unsigned left;
    int width;       ///< as far as it lands on the surface
    unsigned bits;   ///< of the file
    unsigned passes; ///< to a row: one for each plane, or one for all
    unsigned pass_bytes;
    unsigned piece_bytes;
    bool converts;
    int aimed_offset;
    stretch part;
};

decoding_plan plan;

void aim(int offset) {
    const int x = offset * 8 / plan.bits;
    plan.aimed_offset = offset;
    plan.part.x = plan.left + x;
    plan.part.pixels = x < plan.width ? lesser(plan.width - x, plan.piece_bytes * 8 / plan.bits) : 0;
    plan.lines->aim_writes(plan.part);
}

/// The slow way for rare formats: adds a plane's share of each pixel's colour to a line of the surface.
void merge_pixels(const std::uint8_t* piece, unsigned plane, unsigned line) {
    auto& converted = workspace.file.converted;
    converted.fill(0);
    if (plane != 0) {
        plan.lines->aim_reads(plan.part);
        plan.lines->copy(line, pc::address_of(&converted));
        plan.lines->aim_writes(plan.part);
    }
    const surface& target = plan.lines->pixels;
    for (unsigned x = 0; x < plan.part.pixels; ++x) {
        const unsigned bit = x * plan.bits;
        const unsigned share = std::uint8_t(piece[bit / 8] << bit % 8) >> (8 - plan.bits) << plane;
        const unsigned value = plan.reader->depth == 1 ? -share : share;
        const std::uint8_t leftmost = value >> line % target.planes << (8 - target.bits);
        converted[x * target.bits / 8] |= leftmost >> x * target.bits % 8;
    }
}

[[gnu::noinline]] void convert(const std::uint8_t* piece, unsigned plane, unsigned first_line) {
    const unsigned planes = plan.lines->pixels.planes;
    for (unsigned target_plane = 0; target_plane < planes; ++target_plane) {
        if (plan.bits == color_planes && planes == color_planes)
            split_nibbles(piece, plan.part.pixels, target_plane);
        else
            merge_pixels(piece, plane, first_line + target_plane);
        plan.lines->copy(first_line + target_plane, pc::address_of(&workspace.file.converted));
    }
}

bool decode_pass(unsigned first_line, unsigned plane) {
    for (unsigned offset = 0; offset < plan.pass_bytes; offset += plan.piece_bytes) {
        const std::uint8_t* piece = plan.reader->take(lesser(plan.pass_bytes - offset, plan.piece_bytes));
        if (!piece)
            return false;
        if (int(offset) != plan.aimed_offset)
            aim(offset);
        if (plan.part.pixels == 0)
            continue;
        if (plan.converts)
            convert(piece, plane, first_line);
        else
            plan.lines->copy(first_line + plane, pc::address_of(piece));
    }
    return true;
}

/// Answers the lines that each piece fills.
line_group plan_passes(const pcx_reader& reader, const surface& target) {
    const unsigned planes = reader.planes;
    const std::uint16_t stride = reader.header.bytes_per_line;
    plan.bits = reader.header.bits_per_pixel;
    plan.converts = plan.bits != target.bits || (planes != 1 && planes != target.planes);
    plan.piece_bytes = plan.converts ? workspace.file.converted.size() * plan.bits / target.bits : piece_size;
    plan.passes = planes;
    plan.pass_bytes = stride;
    if (plan.converts || (planes != 1 && planes * stride > piece_size))
        return {};
    plan.passes = 1;
    plan.pass_bytes *= planes;
    // A file's only plane goes to every plane of the surface.
    return {target.planes, planes == 1 ? std::uint16_t(0) : stride};
}

} // namespace

bool decode_pcx(pcx_reader& reader, const surface& target, point corner) {
    if (!reader || reader.depth > unsigned{target.bits} * target.planes)
        return false;
    line_access lines(target, plan_passes(reader, target));
    plan.reader = &reader;
    plan.lines = &lines;
    plan.left = corner.x;
    plan.width = lesser(reader.width, target.size.width - corner.x);
    plan.aimed_offset = -1;

    const unsigned end = lesser(corner.y + reader.height, target.size.height);
    for (unsigned y = corner.y; y < end; ++y)
        for (unsigned plane = 0; plane < plan.passes; ++plane)
            if (!decode_pass(y * target.planes, plane))
                return false;
    return lines.succeeded();
}

bool pcx_decode_to_screen(const char* name, point corner) {
    pcx_reader reader(name);
    const screen_access access;
    return decode_pcx(reader, display.screen, corner);
}

} // namespace graphics
