/*
 * Ray-traces a small scene of balls on a floor under an evening sky. For each pixel, view sends
 * rays from a fixed eye into trace, which asks first_hit for the nearest surface, lights it with
 * light_at and calls itself for the reflection. Rays that hit nothing, or have used up their
 * bounces, end in sky. The scene is constant, so a pixel depends on its position alone.
 */
#include "dither.h"
#include "samples.h"

#include <optional>

namespace pictures {
namespace {

// first_hit and the sky's sun term take the direction to have length 1. The mirror step in trace
// keeps that length.
struct ray {
    vector3 origin;
    vector3 direction;

    vector3 at(double distance) const { return origin + direction * distance; }
};

struct material {
    vector3 paint;
    vector3 mirror; ///< what it reflects when seen head-on
};

/// A ball that rests on the floor, which is the plane y = 0.
struct ball {
    double x;
    double z;
    double radius;
    material surface;

    vector3 center() const { return {x, radius, z}; }
};

struct hit {
    double distance;
    vector3 normal;
    material surface;
};

constexpr vector3 white{1, 1, 1};
constexpr vector3 varnish = white * 0.05;
constexpr ball balls[] = {
    {0.1, 0.3, 1.15, {{0.01, 0.01, 0.01}, {0.85, 0.87, 0.92}}},
    {-1.95, -0.5, 0.72, {{0.75, 0.02, 0.02}, varnish}},
    {1.85, -0.9, 0.62, {{0.10, 0.05, 0.00}, {0.95, 0.62, 0.18}}},
    {-0.75, -1.9, 0.36, {{0.02, 0.14, 0.80}, varnish}},
    {0.65, -2.2, 0.24, {{0.02, 0.50, 0.16}, varnish}},
    {3.6, 3.2, 0.8, {{0.02, 0.30, 0.55}, varnish}},
};
const vector3 to_sun = unit({-0.65, 0.62, -0.5});
// Discards hits at the very start of a ray, where rounding could make a reflected ray meet the
// surface it has just left.
constexpr double least_distance = 1e-6;

vector3 sky(vector3 direction) {
    // Uses the height without its sign, so a ray that points below the horizon gets the colour of
    // its mirror image above.
    const double height = std::abs(direction.y);
    const vector3 low = mix(vector3{1.0, 0.62, 0.32}, {0.30, 0.36, 0.62}, ease(0, 0.13, height));
    return mix(low, {0.02, 0.07, 0.30}, ease(0.02, 0.45, height)) +
           white * (12 * std::pow(std::max(0.0, dot(direction, to_sun)), 200));
}

std::optional<hit> hit_floor(const ray& path) {
    if (path.direction.y >= 0)
        return {};
    const double distance = -path.origin.y / path.direction.y;
    const vector3 place = path.at(distance);
    // The tiles are turned by about 29 degrees and are about 1.09 wide. Rounding to the nearest
    // number keeps them equal on both sides of zero, where cutting off the fraction would make the
    // middle ones twice as wide. Negative odd sums leave -1, which still counts as odd.
    const long square = std::lround(place.x * 0.8 + place.z * 0.45) + std::lround(place.z * 0.8 - place.x * 0.45);
    return hit{
        distance, {0, 1, 0}, {square % 2 ? vector3{0.78, 0.70, 0.58} : vector3{0.02, 0.025, 0.05}, white * 0.12}};
}

std::optional<hit> first_hit(const ray& path) {
    std::optional<hit> nearest = hit_floor(path);
    for (const ball& each : balls) {
        const vector3 to_center = each.center() - path.origin;
        const double along = dot(to_center, path.direction);
        // The squared radius less the squared distance between the ray's line and the centre; it
        // is positive when the line cuts the ball. With the centre 5 straight ahead and radius 1
        // it is 1 - 25 + 25 = 1, and the near side lies at 5 - 1 = 4. A miss yields distance 0,
        // which the next test rejects.
        const double inside = each.radius * each.radius - dot(to_center, to_center) + along * along;
        const double distance = inside > 0 ? along - std::sqrt(inside) : 0;
        if (distance > least_distance && (!nearest || distance < nearest->distance))
            nearest = hit{distance, unit(path.at(distance) - each.center()), each.surface};
    }
    return nearest;
}

/// Sunlight and skylight on a surface. Each ball takes its share of both, which gives the shadows soft edges.
vector3 light_at(vector3 place, vector3 normal) {
    double sunlight = std::max(0.0, dot(normal, to_sun));
    double skylight = 0.75 + 0.25 * normal.y;
    for (const ball& each : balls) {
        const vector3 to_center = each.center() - place;
        const double squared = dot(to_center, to_center);
        const double along = dot(to_center, to_sun);
        // Only balls on the sunward side can cast a shadow here. Dividing the line's clearance
        // from the ball by the distance makes the shadow's edge wider the further away the ball
        // is. A ball's own dark side passes this test too, but has no sunlight left to lose.
        if (along > 0)
            sunlight *= ease(-0.1, 0.1, (std::sqrt(squared - along * along) - each.radius) / along);
        skylight *= 1 - clamp_unit(dot(normal, unit(to_center))) * each.radius * each.radius / squared;
    }
    return vector3{1.15, 1.0, 0.8} * sunlight + vector3{0.16, 0.19, 0.30} * skylight;
}

vector3 trace(const ray& path, int bounces) {
    const std::optional<hit> found = first_hit(path);
    if (!found || bounces == 0)
        return sky(path.direction);
    const vector3 place = path.at(found->distance);
    const double facing = -dot(path.direction, found->normal);
    // Surfaces reflect more at grazing angles, where `facing` nears 0. What is mirrored is taken
    // from the paint's share below, so the two do not add up to extra light.
    const vector3 mirror = mix(found->surface.mirror, white, 0.6 * std::pow(1 - facing, 5));
    const vector3 reflected = trace({place, path.direction + found->normal * (2 * facing)}, bounces - 1);
    const vector3 color = found->surface.paint * light_at(place, found->normal) * (white - mirror) + reflected * mirror;
    // Haze: at distance 38 about 63 percent of the colour is sky, which lets the far floor melt
    // into the horizon.
    return mix(color, sky(path.direction), 1 - std::exp(-std::pow(found->distance / 38, 2)));
}

vector3 view(double x, double y) {
    constexpr vector3 eye{0, 1.75, -6.6};
    const vector3 ahead = unit(vector3{0, 0.72, 0} - eye);
    constexpr vector3 right{1, 0, 0};
    // The screen is four by three, whatever its pixels are.
    const vector3 aside =
        right * (4 * (x / low_resolution.width - 0.5)) + cross(ahead, right) * (3 * (0.5 - y / low_resolution.height));
    const vector3 light = trace({eye, unit(ahead + aside * 0.235)}, 5);
    // The square root brightens dark tones for the display, 0.25 becoming 0.5. Clamping comes
    // before the nine rays are averaged, so a glaring one cannot outweigh the rest.
    const auto shown = [](double share) { return std::pow(clamp_unit(share), 1 / 2.0); };
    return {shown(light.x), shown(light.y), shown(light.z)};
}

} // namespace

picture spheres() {
    constexpr int rays = 3; // for each pixel, both ways
    picture image{low_resolution, low_resolution, std::vector<rgb>(256)};
    paint_colors(image, [](int x, int y) {
        vector3 sum;
        for (int down = 0; down < rays; ++down)
            for (int across = 0; across < rays; ++across)
                sum += view(x + (across + 0.5) / rays, y + (down + 0.5) / rays);
        return sum * (1.0 / (rays * rays));
    });
    return image;
}

} // namespace pictures
