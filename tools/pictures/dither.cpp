#include "dither.h"

#include <span>

namespace pictures {
namespace {

/// The 8 by 8 Bayer pattern. Its even weave packs into PCX runs far better than scattered dots do.
double threshold(int x, int y) {
    int rank = 0;
    for (int bit = 0; bit < 3; ++bit)
        rank = rank << 2 | ((x ^ y) >> bit & 1) << 1 | (y >> bit & 1);
    return (rank + 0.5) / 64;
}

using color_group = std::span<vector3>;

vector3 mean_of(color_group colors) {
    vector3 sum;
    for (const vector3 color : colors)
        sum += color;
    return sum * (1.0 / double(colors.size()));
}

/// A group of like colours, which one palette entry will stand for.
struct color_box {
    color_group colors;
    vector3 mean = mean_of(colors);
    vector3 spread;

    explicit color_box(color_group members) : colors(members) {
        for (const vector3 color : colors)
            spread += (color - mean) * (color - mean);
    }

    double error() const { return spread.x + spread.y + spread.z; }

    /// Cuts the box across its longest side and answers the half that leaves.
    color_box split() {
        const auto side = spread.x > std::max(spread.y, spread.z) ? &vector3::x
                          : spread.y > spread.z                   ? &vector3::y
                                                                  : &vector3::z;
        const auto cut =
            std::stable_partition(colors.begin(), colors.end(), [&](vector3 c) { return c.*side < mean.*side; });
        const color_box upper({cut, colors.end()});
        *this = color_box({colors.begin(), cut});
        return upper;
    }
};

/// A VGA has 64 levels of each primary.
vector3 nearest_vga_color(vector3 color) {
    return vector3{std::round(color.x * 63), std::round(color.y * 63), std::round(color.z * 63)} * (1.0 / 63);
}

std::vector<vector3> choose_palette(std::vector<vector3> colors, std::size_t count) {
    std::vector<color_box> boxes{color_box(colors)};
    while (boxes.size() < count - 1)
        boxes.push_back(std::ranges::max_element(boxes, {}, &color_box::error)->split());
    std::vector<vector3> palette{{}};
    for (const color_box& box : boxes)
        palette.push_back(nearest_vga_color(box.mean));
    // Brightest first after black, since text is drawn over pictures in the low colour numbers.
    std::ranges::stable_sort(palette.begin() + 1, palette.end(), std::greater{}, [](vector3 c) { return dot(c, c); });
    return palette;
}

/// Floyd and Steinberg's dithering, damped so that flat areas stay calm.
void diffuse_errors(picture& image, const std::vector<vector3>& colors, const std::vector<vector3>& palette) {
    const int width = image.extent.width;
    std::vector<vector3> errors(colors.size() + width + 1);
    for (std::size_t at = 0; at < colors.size(); ++at) {
        const vector3 wanted = colors[at] + errors[at];
        const auto best = std::ranges::min_element(palette, {}, [&](vector3 c) { return dot(c - wanted, c - wanted); });
        image.pixels[at] = best - palette.begin();
        for (const auto& [ahead, sixteenths] : {std::pair{1, 7}, {width - 1, 3}, {width, 5}, {width + 1, 1}})
            errors[at + ahead] += (wanted - *best) * (0.85 * sixteenths / 16);
    }
}

} // namespace

void paint_tones(picture& image, const std::function<double(int x, int y)>& tone) {
    const double last = double(image.palette.size() - 1);
    for (int y = 0; y < image.extent.height; ++y)
        for (int x = 0; x < image.extent.width; ++x)
            image.at(x, y) = std::uint8_t(clamp_unit(tone(x, y)) * last + threshold(x, y));
}

void paint_colors(picture& image, const std::function<vector3(int x, int y)>& color) {
    std::vector<vector3> colors;
    for (int y = 0; y < image.extent.height; ++y)
        for (int x = 0; x < image.extent.width; ++x)
            colors.push_back(color(x, y));
    const std::vector<vector3> palette = choose_palette(colors, image.palette.size());
    diffuse_errors(image, colors, palette);
    const auto level = [](double share) { return std::uint8_t(std::lround(share * 255)); };
    std::ranges::transform(palette, image.palette.begin(), [&](vector3 c) {
        return rgb{level(c.x), level(c.y), level(c.z)};
    });
}

} // namespace pictures
