#include "dither.h"
#include "samples.h"

#include <limits>

namespace pictures {
namespace {

constexpr double rope_radius = 39;
constexpr int rings = 340; ///< engraved along the rope

/// The middle of the rope, in pixels from the picture's top left corner; z comes towards the viewer.
vector3 rope_at(double angle) {
    const vector3 trefoil{std::sin(angle) + 2 * std::sin(2 * angle), std::cos(angle) - 2 * std::cos(2 * angle),
                          0.8 * std::sin(3 * angle)};
    return vector3{320, 273, 0} + trefoil * 70;
}

/// An engraver shades with the width of his lines; where the rope turns out of sight he draws its outline.
bool is_inked(double angle, vector3 normal) {
    const double light = clamp_unit(0.2 + 0.88 * dot(normal, unit({-0.45, -0.6, 0.66})));
    const double across_line = std::abs(2 * std::fmod(angle / full_turn * rings, 1) - 1);
    return normal.z < 0.3 || across_line > light;
}

class plate {
public:
    picture image{vga_resolution, vga_resolution, {{0, 0, 0}, {255, 255, 255}}};

    plate() { std::ranges::fill(image.pixels, 1); }

    void engrave_ring(double angle) {
        constexpr int steps = 600;
        const vector3 middle = rope_at(angle);
        const vector3 ahead = unit(rope_at(angle + 1e-4) - middle);
        const vector3 aside = unit(cross(ahead, {0, 0, 1}));
        for (int step = 0; step < steps; ++step) {
            const double around = full_turn * step / steps;
            const vector3 normal = aside * std::cos(around) + cross(ahead, aside) * std::sin(around);
            plot(middle + normal * rope_radius, is_inked(angle, normal));
        }
    }

private:
    std::vector<double> nearest = std::vector(image.pixels.size(), std::numeric_limits<double>::lowest());

    void plot(vector3 place, bool inked) {
        const int at = int(place.y) * image.extent.width + int(place.x);
        if (place.z > nearest[at]) {
            nearest[at] = place.z;
            image.pixels[at] = !inked;
        }
    }
};

} // namespace

picture knot() {
    constexpr int steps = 8000;
    plate copper;
    for (int step = 0; step < steps; ++step)
        copper.engrave_ring(full_turn * step / steps);
    return copper.image;
}

} // namespace pictures
