#include "core/layouts.h"

#include "core/messages.h"
#include "records/settings.h"
#include "runtime/ascii.h"
#include "runtime/sorting.h"

#include <algorithm>
#include <tuple>

namespace core {
namespace {

using namespace records;

/// In `mode_options::defaults`: everything is as it was in `default_options`, except for the video mode.
constexpr std::uint8_t defaults_but_video_mode = 0xDF;

/// A VGA has a layout for each of its chip's modes, and for these three.
constexpr std::uint8_t standard_vga_modes[] = {0x11, 0x12, 0x13};
constexpr std::uint8_t highest_standard_mode = 0x13;

/// An EGA has a layout for each of its own modes, not for those that it takes over from the CGA.
constexpr std::uint8_t lowest_ega_mode = 0x0D;

bool starts_with_layout(adaptor_kind adaptor, std::uint8_t video_mode) {
    const std::uint8_t bios_mode = video_mode & ~two_color_variant;
    if (adaptor == adaptor_kind::vga)
        return bios_mode > highest_standard_mode || std::ranges::count(standard_vga_modes, video_mode) != 0;
    return adaptor != adaptor_kind::ega || bios_mode >= lowest_ega_mode;
}

bool serves(const layout_record& layout, const video_mode_info& mode) {
    return layout.match.x_pixels == mode.x_pixels && layout.match.y_pixels == mode.y_pixels &&
           layout.match.pixel_bits == mode.pixel_bits;
}

/// Equal modes stand side by side; they share one layout, which shows its pictures in the last of them.
void add_layout(video_options& video, const video_mode_info& mode) {
    if (video.layouts().empty() || !serves(video.layouts().back(), mode)) {
        layout_record& layout = video.mode_map[video.mode_map_count++];
        layout = new_layout();
        layout.match = {mode.x_pixels, mode.y_pixels, mode.pixel_bits, 0};
    }
    video.layouts().back().mode_options.video_mode = mode.video_mode;
}

bool layout_precedes(const layout_record& left, const layout_record& right) {
    if (const int order = runtime::compare_ignoring_case(left.id_name, right.id_name); order != 0)
        return order < 0;
    return std::tie(left.match.pixel_bits, left.match.x_pixels, left.match.y_pixels) >
           std::tie(right.match.pixel_bits, right.match.x_pixels, right.match.y_pixels);
}

/// 0 when there is none. The modes of one depth stand largest first, and of equal ones the first is taken.
std::uint8_t best_mode(const video_options& video, const layout_record& layout, oversized_layout rule) {
    const unsigned needed = unsigned(layout.match.x_pixels) * layout.match.y_pixels;
    const video_mode_info* fitting = nullptr;
    std::uint8_t smallest = 0;
    for (const video_mode_info& mode : video.modes()) {
        if (mode.pixel_bits != layout.match.pixel_bits)
            continue;
        smallest = mode.video_mode;
        if (mode.pixel_count() >= needed && (!fitting || mode.pixel_count() != fitting->pixel_count()))
            fitting = &mode;
    }
    if (fitting)
        return fitting->video_mode;
    return rule == oversized_layout::gets_smallest_mode ? smallest : 0;
}

} // namespace

// The modes are sorted as the layouts of one set are, so these need no sorting of their own.
void build_default_layouts() {
    video_options& video = Data.global_options.video;
    video.mode_map_count = 0;
    for (const video_mode_info& mode : video.modes())
        if (starts_with_layout(video.adaptor.kind(), mode.video_mode))
            add_layout(video, mode);
}

layout_record new_layout() {
    layout_record layout{};
    layout.mode_options = Data.default_options;
    layout.mode_options.defaults = defaults_but_video_mode;
    return layout;
}

void sort_layouts(video_options& video) { runtime::sort_stably(video.layouts(), layout_precedes); }

void match_layout_modes(video_options& video, oversized_layout rule) {
    bool all_supported = true;
    for (layout_record& layout : video.layouts()) {
        layout.mode_options.video_mode = best_mode(video, layout, rule);
        all_supported &= layout.mode_options.video_mode != 0;
    }
    if (!all_supported)
        info_message("Layouts were found with modes not supported by this hardware. Remember to check your layouts!\n");
}

} // namespace core
