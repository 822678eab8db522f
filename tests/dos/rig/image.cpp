/*
 * Holds pictures as rows of pixels, makes changed copies of them and tells how two differ.
 * Cropping, resizing, overlaying and reducing to two colours each hand the painting constructor a
 * function that reads the source through `at`, so the source stays as it was and a read outside it
 * throws. `difference` compares sizes before pixels.
 */
#include "rig/image.h"

#include "rig/wait.h"

#include <cstdlib>
#include <png.h>
#include <sstream>

namespace rig {

// Bits 4, 2 and 1 switch red, green and blue on at 0xaa, and bit 8 adds 0x55 to all three: 12
// gives ff, 55, 55. Number 6 would come out as aa, aa, 00, so it is set apart with half the green.
colour standard_colour(int number) {
    constexpr int brown = 6;
    if (number == brown)
        return {0xaa, 0x55, 0x00};
    const auto level = [number](int bit) {
        return static_cast<std::uint8_t>((number & bit ? 0xaa : 0) + (number & 8 ? 0x55 : 0));
    };
    return {level(4), level(2), level(1)};
}

bool alike(colour first, colour second, int tolerance) {
    return std::abs(first.red - second.red) <= tolerance && std::abs(first.green - second.green) <= tolerance &&
           std::abs(first.blue - second.blue) <= tolerance;
}

image::image(int width, int height, colour fill) : image(width, height, [fill](int, int) { return fill; }) {}

image::image(int width, int height, const std::function<colour(int x, int y)>& paint) : width_(width), height_(height) {
    // Rows on the outside, since `at` finds a pixel at y * width + x.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels_.push_back(paint(x, y));
}

colour image::at(int x, int y) const {
    if (!contains(x, y))
        throw failure((std::ostringstream() << "no pixel " << x << "," << y << " in a " << *this).str());
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

image image::cropped(int left, int top, int width, int height) const {
    return {width, height, [&](int x, int y) { return at(left + x, top + y); }};
}

// Division rounds down, so the source index stays below the source's size: from 640 columns to
// 320, column 319 reads column 638.
image image::resized(int width, int height) const {
    return {width, height, [&](int x, int y) { return at(x * width_ / width, y * height_ / height); }};
}

image image::overlaid(const image& other, int left, int top) const {
    return {width_, height_,
            [&](int x, int y) { return other.contains(x - left, y - top) ? other.at(x - left, y - top) : at(x, y); }};
}

// Black is judged with the default tolerance, so 7, 7, 7 still counts as black.
image image::in_black_and_white() const {
    return {width_, height_, [&](int x, int y) { return alike(at(x, y), black) ? black : white; }};
}

void image::save_png(const std::filesystem::path& file) const {
    // libpng reads the pixels as packed RGB bytes, so padding in `colour` would garble the
    // picture.
    static_assert(sizeof(colour) == 3);
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(width_);
    header.height = static_cast<png_uint_32>(height_);
    header.format = PNG_FORMAT_RGB;
    std::filesystem::create_directories(file.parent_path());
    if (png_image_write_to_file(&header, file.c_str(), 0, pixels_.data(), 0, nullptr) == 0)
        throw failure("cannot write " + file.string());
}

std::string difference(const image& actual, const image& expected, int tolerance) {
    std::ostringstream report;
    if (actual.width() != expected.width() || actual.height() != expected.height()) {
        report << "a " << actual << " in place of a " << expected;
        return report.str();
    }
    // Only the first pixel that differs is described, as `count` is 0 just once; the rest are
    // counted.
    int count = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (!alike(actual.at(x, y), expected.at(x, y), tolerance) && count++ == 0)
                report << "pixel " << x << "," << y << " is " << actual.at(x, y) << ", not " << expected.at(x, y);
    if (count > 0)
        report << "; " << count << " differ in all";
    return report.str();
}

std::ostream& operator<<(std::ostream& out, colour value) {
    // The plus signs turn the bytes into integers, which would otherwise print as characters.
    return out << "rgb(" << +value.red << ", " << +value.green << ", " << +value.blue << ")";
}

std::ostream& operator<<(std::ostream& out, const image& value) {
    return out << value.width() << "x" << value.height() << " image";
}

} // namespace rig
