/*
 * Keeps the size and the pan of a shown picture in step while it is zoomed, and limits both.
 */
#include "resident/viewer/framing.h"

#include <algorithm>
#include <cstdlib>

namespace resident::viewer {
namespace {

constexpr int max_zoom_steps = 7;
constexpr int min_zoomed_size = 4;
constexpr int max_zoomed_size = 0xFFFF;

constexpr int zoomed(int length, zoom_step step) { return step == zoom_step::in ? length << 1 : length >> 1; }

} // namespace

bool framing::zoom(zoom_step step) {
    if (std::abs(zoom_level + int(step)) > max_zoom_steps)
        return false;
    // Both directions are checked before either changes. A height of 200 halves down to 6 in five
    // steps; the next would give 3 and is refused.
    for (const int size : visible_size)
        if (zoomed(size, step) < min_zoomed_size || zoomed(size, step) > max_zoomed_size)
            return false;
    zoom_level += int(step);
    for (const axis way : both_axes) {
        visible_size[way] = zoomed(visible_size[way], step);
        pan[way] = zoomed(pan[way], step);
    }
    return true;
}

void framing::clamp_pan(const area& screen_area) {
    // Zero wins over a negative limit: 300 pixels in an area of 640 give a pan of 0.
    for (const axis way : both_axes)
        pan[way] = std::max(0, std::min(pan[way], visible_size[way] - screen_area[way].size()));
}

} // namespace resident::viewer
