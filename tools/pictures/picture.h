#pragma once

#include "records/pcx_header.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

using records::rgb;

struct size {
    int width;
    int height;
};

constexpr size low_resolution{320, 200};
constexpr size vga_resolution{640, 480};

/// A picture of 2, 4, 16 or 256 colours.
struct picture {
    size extent;
    size screen; ///< the screen size that it asks for
    std::vector<rgb> palette;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(extent.width * extent.height);

    std::uint8_t& at(int x, int y) { return pixels[y * extent.width + x]; }
    std::uint8_t at(int x, int y) const { return pixels[y * extent.width + x]; }
};

// Lumivant writes over a picture in these two of its colours, so they had better be light ones.
constexpr std::uint8_t text_color_number = 7;
constexpr std::uint8_t notice_color_number = 15;

/// Gives two colours each other's numbers. The picture looks the same.
void renumber(picture& image, std::uint8_t first, std::uint8_t second);

/// The bytes of a record, as a file holds them.
template <typename Record> std::string bytes_of(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

std::string pcx_file(const picture& image);

} // namespace pictures
