#pragma once

#include "graphics/geometry.h"
#include "records/video.h"

#include <algorithm>
#include <array>

namespace resident::viewer {

/// Placing, panning and selecting follow the same rules in both directions, so their values come in pairs.
enum axis : unsigned { across, down };

template <typename T> using per_axis = std::array<T, 2>;

/// For `for (const axis way : both_axes)`. Counting takes less code than walking over a table.
constexpr struct axis_counter {
    unsigned next;

    constexpr axis_counter begin() const { return {across}; }
    constexpr axis_counter end() const { return {down + 1}; }
    constexpr axis operator*() const { return axis(next); }
    constexpr void operator++() { ++next; }
    constexpr bool operator==(const axis_counter&) const = default;
} both_axes{};

constexpr axis crosswise(axis way) { return axis(down - way); }

/// A width and a height.
using extent = per_axis<int>;

using position = per_axis<int>;

/// A run of pixels or cells with both ends included.
struct interval {
    int first;
    int last;

    constexpr int size() const { return last - first + 1; }
    constexpr bool empty() const { return last < first; }

    constexpr bool overlaps(const interval& other) const {
        return std::max(first, other.first) <= std::min(last, other.last);
    }

    constexpr void include(int place) {
        first = std::min(first, place);
        last = std::max(last, place);
    }

    /// Pulls the end in until the size is at most `limit`.
    constexpr void cut_to(int limit) {
        if (size() > limit)
            last = first + limit - 1;
    }

    constexpr bool operator==(const interval&) const = default;
};

using area = per_axis<interval>;

constexpr extent size_of(const records::video_mode_info& mode) { return {mode.x_pixels, mode.y_pixels}; }

// The graphics kit's forms of the same.

constexpr graphics::point point_at(const position& at) { return {std::uint16_t(at[across]), std::uint16_t(at[down])}; }

constexpr graphics::rectangle rectangle_of(const area& pixels) {
    return {std::uint16_t(pixels[across].first), std::uint16_t(pixels[down].first), std::uint16_t(pixels[across].last),
            std::uint16_t(pixels[down].last)};
}

} // namespace resident::viewer
