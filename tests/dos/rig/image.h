#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace rig {

struct colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    auto operator<=>(const colour&) const = default;
};

inline constexpr colour black{0, 0, 0};
inline constexpr colour white{255, 255, 255};

/// One of the sixteen colours that every colour adaptor starts with.
colour standard_colour(int number);

/// A colour on the screen may be this far from the one in a file: the VGA keeps six bits of each eight, and DOSBox
/// draws its plain VGA with only five of red and blue.
inline constexpr int screen_tolerance = 7;

bool alike(colour first, colour second, int tolerance = screen_tolerance);

class image {
public:
    image(int width, int height, colour fill = black);
    image(int width, int height, const std::function<colour(int x, int y)>& paint);

    int width() const { return width_; }
    int height() const { return height_; }
    colour at(int x, int y) const;

    image cropped(int left, int top, int width, int height) const;

    /// Repeats or drops rows and columns.
    image resized(int width, int height) const;

    /// A copy with another image laid over it, clipped to this one.
    image overlaid(const image& other, int left, int top) const;

    /// Black stays and all else becomes white, for two-colour modes whose "white" is a grey.
    image in_black_and_white() const;

    void save_png(const std::filesystem::path& file) const;

    bool operator==(const image&) const = default;

private:
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    int width_;
    int height_;
    std::vector<colour> pixels_;
};

/// Empty when the images are alike; otherwise says how many pixels differ, and where first.
std::string difference(const image& actual, const image& expected, int tolerance = screen_tolerance);

std::ostream& operator<<(std::ostream& out, colour value);
std::ostream& operator<<(std::ostream& out, const image& value);

} // namespace rig
