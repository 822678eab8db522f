#include "dither.h"
#include "samples.h"

#include <complex>

namespace pictures {
namespace {

using complex = std::complex<double>;

constexpr size extent{1024, 768};
constexpr complex eye{-0.761230, 0.084788};
constexpr double pixel_size = 0.0019 / extent.width;

/// An estimate of how far the point lies from the Mandelbrot set; 0 inside it.
double distance_to_set(complex point) {
    complex z;
    complex slope;
    for (int round = 0; round < 2000; ++round) {
        slope = 2.0 * z * slope + 1.0;
        z = z * z + point;
        if (std::norm(z) > 1e6)
            return std::abs(z) * std::log(std::abs(z)) / std::abs(slope);
    }
    return 0;
}

/// The set glows: white at its edge, through gold and blue to black far from it.
double glow(int x, int y) {
    const complex offset(x - 440, 290 - y); // the eye of the spiral shows before any panning
    const double pixels = distance_to_set(eye + offset * pixel_size) / pixel_size;
    return pixels == 0 ? 0 : std::round(15 * (0.97 - 0.135 * std::log(pixels * 12 + 0.6))) / 15;
}

} // namespace

picture fractal() {
    // clang-format off
    picture image{extent, vga_resolution, {
        {0, 0, 0},       {4, 8, 32},      {8, 16, 52},     {8, 28, 77},     {12, 44, 105},   {16, 69, 134},
        {24, 97, 158},   {44, 130, 178},  {85, 166, 195},  {150, 203, 211}, {227, 235, 215}, {255, 223, 142},
        {251, 186, 73},  {227, 134, 32},  {170, 81, 20},   {97, 36, 20}}};
    // clang-format on
    paint_tones(image, glow);
    renumber(image, 10, text_color_number);
    renumber(image, 11, notice_color_number);
    return image;
}

} // namespace pictures
