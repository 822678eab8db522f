#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace records {

struct rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

enum class pcx_verdict : std::uint8_t {
    damaged,      ///< what no PCX writer makes
    not_showable, ///< a sound picture in a form that Lumivant does not draw, such as 24 bits in three planes
    showable,
};

/// The start of a PCX picture file.
struct pcx_header {
    static constexpr std::uint8_t expected_manufacturer = 0x0A;
    static constexpr std::uint8_t run_length_encoding = 1;

    std::uint8_t manufacturer;
    std::uint8_t version;
    std::uint8_t encoding;
    std::uint8_t bits_per_pixel; ///< in each plane
    std::uint16_t x_min;
    std::uint16_t y_min;
    std::uint16_t x_max;
    std::uint16_t y_max;
    std::uint16_t hres; ///< with the next, the screen size that the picture asks Lumivant for
    std::uint16_t vres;
    std::array<rgb, 16> palette;
    std::uint8_t reserved;
    std::uint8_t planes;
    std::uint16_t bytes_per_line; ///< in each plane
    std::uint16_t palette_kind;
    std::array<std::uint8_t, 58> filler;

    constexpr int width() const { return x_max - x_min + 1; }
    constexpr int height() const { return y_max - y_min + 1; }

    /// Some old programs leave the number of planes at 0 and mean 1.
    constexpr int plane_count() const { return planes == 0 ? 1 : planes; }
    constexpr int depth() const { return bits_per_pixel * plane_count(); }

    /// 0 when the count does not fit in 16 bits.
    constexpr int color_count() const { return depth() < 16 ? 1 << depth() : 0; }

    /// What the header says of its picture. PCX writers keep 1, 2, 4 or 8 bits in up to four planes, in runs, with
    /// a size and lines long enough for its width; of those the graphics kit draws one to four planes of single bits,
    /// or one plane of more.
    constexpr pcx_verdict verdict() const {
        const unsigned bits = bits_per_pixel;
        const bool is_sound = manufacturer == expected_manufacturer && encoding == run_length_encoding &&
                              (bits == 1 || bits == 2 || bits == 4 || bits == 8) && planes <= 4 && width() > 0 &&
                              height() > 0 && bytes_per_line >= (unsigned(width()) * bits + 7) / 8;
        if (!is_sound)
            return pcx_verdict::damaged;
        return bits == 1 || plane_count() == 1 ? pcx_verdict::showable : pcx_verdict::not_showable;
    }
};
static_assert(sizeof(pcx_header) == 128 && offsetof(pcx_header, planes) == 65);

/// False when the file cannot be read or its header is damaged.
[[nodiscard]] bool pcx_read_header(const char* name, pcx_header& header);

/// Replaces the header of a file that exists.
[[nodiscard]] bool pcx_write_header(const char* name, const pcx_header& header);

} // namespace records
