/*
 * Composes an evening landscape from functions that give a brightness for a point. sunset tests
 * the layers from front to back: the black foreground, then the lake below shore_y, then the land,
 * whose gaps show the sky. The lake calls land again at a mirrored height, so changes to ridges,
 * clouds or sun show up in the reflection too. All irregular shapes come from scatter by way of
 * noise, so each run draws the same picture.
 */
#include "dither.h"
#include "samples.h"

namespace pictures {
namespace {

constexpr double shore_y = 330;
constexpr double sun_x = 400;
constexpr double sun_y = 196;

/// A number from 0 to 1 that looks random but depends on the two arguments alone.
double scatter(int x, int y) {
    // Unsigned arithmetic wraps on overflow, which the mixing relies on, and it accepts negative
    // coordinates. Keeping the top 24 bits makes the result less than 1.
    std::uint32_t bits = std::uint32_t(x) * 0x9E3779B1 + std::uint32_t(y) * 0x85EBCA77;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6D;
    bits = (bits ^ bits >> 12) * 0x297A2D39;
    return (bits >> 8) / double(1 << 24);
}

double noise(double x, double y) {
    // Rounding down, not towards zero, keeps the fraction from 0 to 1 for negative coordinates
    // too: -0.5 lies halfway between -1 and 0.
    const int left = int(std::floor(x));
    const int top = int(std::floor(y));
    const auto along = [&](int row) { return mix(scatter(left, row), scatter(left + 1, row), ease(0, 1, x - left)); };
    return mix(along(top), along(top + 1), ease(0, 1, y - top));
}

double rough_noise(double x, double y, int octaves = 6) {
    // Each octave counts half as much as the one before, and the final 0.5 fills up the remaining
    // weight, so the mean stays the same for any number of octaves.
    return octaves == 0 ? 0.5 : mix(noise(x, y), rough_noise(2.1 * x + 7, 2.1 * y + 3, octaves - 1), 0.5);
}

double sky(double x, double y) {
    const double from_sun = std::hypot(x - sun_x, y - sun_y);
    if (from_sun < 27)
        return 1;
    const double glow = 0.17 + 0.55 * y / 240 + 0.30 * std::exp(-from_sun / 130);
    // Stars: about one pixel in 444 on the top row, thinning out to none at row 90.
    if (y < 90 && scatter(int(x), int(y)) < (90 - y) / 40000)
        return 0.9;
    // Treats the clouds as a flat layer seen in perspective, so they shrink towards the horizon.
    // The limit of 260 keeps the divisor at 40 or more.
    const double far = 1 / (300 - std::min(y, 260.0));
    const auto cloud = [&](double lower) { return rough_noise((x - sun_x) * far * 1.1 + 20, far * 1500 + lower); };
    // Compares the cloud with a spot slightly lower down: where it thins out below, its underside
    // catches the light.
    const double lit_from_below = 1.5 * (cloud(0) - cloud(0.22));
    return glow + ease(0.5, 0.62, cloud(0)) * ease(215, 150, y) * (lit_from_below + 0.03);
}

struct ridge {
    double foot;
    double height;
    double breadth;
    double tone;
};

/// From near to far.
constexpr ridge ridges[] = {
    {334, 40, 170, 0.13}, {322, 85, 150, 0.24}, {304, 120, 140, 0.36}, {280, 150, 130, 0.48}, {262, 165, 110, 0.60},
};

double land(double x, double y) {
    // Lowers the ridges to 0.45 of their height under the sun and lets them rise to 1.1 at 300
    // pixels to either side.
    const double valley = 0.45 + 0.65 * ease(0, 300, std::abs(x - sun_x));
    for (const ridge& each : ridges) {
        // The first crest above the point wins, so the order of the ridges decides what hides
        // what. A crest lies no lower than its foot, so everything below row 262 is land.
        const double crest = each.foot - each.height * valley * rough_noise(x / each.breadth, each.foot);
        if (y > crest)
            return each.tone + 0.13 * ease(0, 55, y - crest) + 0.07 * std::exp(-std::abs(x - sun_x) / 110);
    }
    return sky(x, y);
}

double lake(double x, double y) {
    const double depth = y - shore_y;
    const double ripple = rough_noise((x - sun_x) / (22 + depth * 0.5), 70 * std::log(depth + 30), 3) - 0.5;
    // The reflection is compressed: at depth 100 it shows row 195, just about the sun's centre,
    // before ripples shift it.
    const double mirrored = land(x + ripple * (6 + depth * 0.35), shore_y - depth * 1.35 + ripple * depth * 0.7);
    const double glitter = ease(0.03, 0.22, ripple) * std::exp(-std::pow((x - sun_x) / (16 + depth * 0.28), 2));
    return mirrored * (0.92 - depth / 800) + 0.5 * glitter;
}

struct pine {
    double x;
    double top;

    bool covers(double at_x, double at_y) const {
        const double down = at_y - top;
        const double aside = std::abs(at_x - x);
        // Climbs from 0 to 1 and drops back, once for each bough. Subtracting part of `aside`
        // makes the boughs hang, and the maximum keeps pow from a negative base, which would give
        // NaN.
        const double bough = std::fmod(std::pow(std::max(0.0, down - aside * 0.45), 0.8) / 4.5 + x, 1);
        const double needles = noise(at_x / 1.6, at_y / 2.5) * 0.45 + noise(at_x / 14, at_y / 7) * 0.4;
        return down > 0 && aside < 0.7 + down * 0.2 * (0.2 + 0.55 * bough + needles);
    }
};

constexpr pine pines[] = {{22, 205}, {74, 150}, {128, 268}, {168, 362}, {588, 345}, {624, 290}};

bool in_foreground(double x, double y) {
    const double bank = 492 - 62 * ease(300, 0, x) - 45 * ease(480, 640, x) - 14 * rough_noise(x / 18, 0);
    return y > bank || std::ranges::any_of(pines, [&](const pine& each) { return each.covers(x, y); });
}

} // namespace

picture sunset() {
    // clang-format off
    picture image{vga_resolution, vga_resolution, {
        {0, 0, 0},      {16, 12, 40},   {28, 24, 65},    {44, 32, 89},    {65, 40, 105},   {89, 48, 117},
        {117, 56, 125}, {146, 65, 125}, {178, 77, 121},  {207, 93, 113},  {231, 117, 105}, {247, 146, 101},
        {255, 174, 105}, {255, 203, 125}, {255, 227, 162}, {255, 251, 223}}};
    // clang-format on
    paint_tones(image, [](int x, int y) { return in_foreground(x, y) ? 0 : y > shore_y ? lake(x, y) : land(x, y); });
    // Until here the palette runs from dark to light. The swap gives the viewer's text a pale
    // colour; number 15 is already the lightest.
    renumber(image, 14, text_color_number);
    return image;
}

} // namespace pictures
