/*
 * Turns a picture into the bytes of a PCX file. pcx_file builds the header first, because its
 * planes, bits and line length steer how packed_line cuts up each row; append_runs then compresses
 * one plane of one row at a time, so no run crosses a line.
 */
#include "picture.h"

#include <algorithm>
#include <bit>

namespace pictures {
namespace {

constexpr std::uint8_t run_marker = 0xC0;
constexpr std::size_t longest_run = 0x3F;
constexpr char large_palette_marker = 0x0C;

records::pcx_header header_for(const picture& image) {
    // The palette's size must be a power of two: 16 entries give depth 4, stored as four planes of
    // one bit, while other depths use a single plane.
    const int depth = std::countr_zero(image.palette.size());
    records::pcx_header header{};
    header.manufacturer = header.expected_manufacturer;
    header.version = 5;
    header.encoding = 1;
    header.planes = depth == 4 ? 4 : 1;
    header.bits_per_pixel = depth / header.planes;
    header.x_max = image.extent.width - 1;
    header.y_max = image.extent.height - 1;
    header.hres = image.screen.width;
    header.vres = image.screen.height;
    // Rounds a line up to whole 16-bit words: 720 pixels of one bit take 90 bytes.
    header.bytes_per_line = (image.extent.width * header.bits_per_pixel + 15) / 16 * 2;
    header.palette_kind = 1;
    std::copy_n(image.palette.begin(), std::min(image.palette.size(), header.palette.size()), header.palette.begin());
    return header;
}

std::vector<std::uint8_t> packed_line(const picture& image, const records::pcx_header& header, int y, int plane) {
    const int bits = header.bits_per_pixel;
    std::vector<std::uint8_t> line(header.bytes_per_line);
    for (int x = 0; x < image.extent.width; ++x) {
        const int value = image.at(x, y) >> plane & ((1 << bits) - 1);
        // The leftmost pixel goes into the highest bits. With 2 bits, pixel 5 lands in byte 1,
        // shifted left by 4.
        line[x * bits / 8] |= value << (8 - bits - x * bits % 8);
    }
    return line;
}

void append_runs(std::string& file, const std::vector<std::uint8_t>& line) {
    for (std::size_t start = 0, length; start < line.size(); start += length) {
        length = 1;
        while (length < longest_run && start + length < line.size() && line[start + length] == line[start])
            ++length;
        // A lone byte from 0xC0 up would be read as a count, so 0xC5 is written as C1 C5. Seventy
        // zeros become FF 00 C7 00.
        if (length > 1 || line[start] >= run_marker)
            file += char(run_marker | length);
        file += char(line[start]);
    }
}

} // namespace

void renumber(picture& image, std::uint8_t first, std::uint8_t second) {
    std::swap(image.palette[first], image.palette[second]);
    for (std::uint8_t& pixel : image.pixels)
        pixel = pixel == first ? second : pixel == second ? first : pixel;
}

std::string pcx_file(const picture& image) {
    const records::pcx_header header = header_for(image);
    std::string file = bytes_of(header);
    for (int y = 0; y < image.extent.height; ++y)
        for (int plane = 0; plane < header.planes; ++plane)
            append_runs(file, packed_line(image, header, y, plane));
    if (image.palette.size() > header.palette.size()) {
        // Readers look for this palette by counting back from the end of the file, so nothing may
        // follow it.
        file += large_palette_marker;
        for (const rgb color : image.palette)
            file += bytes_of(color);
    }
    return file;
}

} // namespace pictures
