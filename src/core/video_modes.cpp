/*
 * Finds out which graphics adaptor the machine has and fills the settings' table of video modes to
 * suit it. The modes come from constant tables, one for each adaptor and one for each known VGA
 * chip, and those that the card's memory cannot hold are left out. The result is sorted, and other
 * code relies on that order. Detection must come before building, which works from the stored
 * adaptor and memory size; the drivers to use are chosen along the way.
 */
#include "core/video_modes.h"

#include "core/messages.h"
#include "graphics/detection.h"
#include "records/settings.h"
#include "runtime/sorting.h"

#include <span>
#include <tuple>

namespace core {
namespace {

using namespace records;

constexpr video_mode_info mode(std::uint8_t number, std::uint8_t display_type, std::uint16_t width,
                               std::uint16_t height, unsigned colors) {
    // The depth comes from the full colour count: 2 gives 1 bit, 16 gives 4 and 256 gives 8. The
    // stored colour count has only eight bits, so 256 becomes 0 there; compare modes by
    // `pixel_bits`.
    return {number, display_type, std::uint8_t(colors), std::uint8_t(bits_for_colors(colors)), width, height};
}

// clang-format off
constexpr video_mode_info hercules_modes[] = {
    mode(0x09,  9, 720, 348,   2)};

constexpr video_mode_info cga_modes[] = {
    mode(0x04,  0, 320, 200,   4), mode(0x06,  1, 640, 200,   2)};

// Here and in the tables below, a two-colour mode that shares its display type with a 16-colour
// one has that mode's number plus 0x80.
constexpr video_mode_info ega_modes[] = {
    mode(0x0F,  4, 640, 350,   2),
    mode(0x0E,  3, 640, 200,  16), mode(0x8E,  3, 640, 200,   2),
    mode(0x0D,  2, 320, 200,  16), mode(0x8D,  2, 320, 200,   2),
    mode(0x10,  5, 640, 350,  16), mode(0x90,  5, 640, 350,   2)};

constexpr video_mode_info vga_modes[] = {
    mode(0x11,  6, 640, 480,   2),
    mode(0x12,  7, 640, 480,  16), mode(0x92,  7, 640, 480,   2),
    mode(0x13,  8, 320, 200, 256)};

/// In the order of `vga_chip`, from Paradise on.
constexpr video_mode_info chip_modes[][5] = {
   {mode(0x58, 14, 800, 600,  16), mode(0xD8, 14, 800, 600,   2), mode(0x59, 15, 800, 600,   2),
    mode(0x5E, 16, 640, 400, 256), mode(0x5F, 17, 640, 480, 256)},

   {mode(0x29, 10, 800, 600,  16), mode(0xA9, 10, 800, 600,   2),
    mode(0x2D, 11, 640, 350, 256), mode(0x2E, 12, 640, 480, 256), mode(0x30, 13, 800, 600, 256)},

   {mode(0x62, 18, 800, 600,  16), mode(0xE2, 18, 800, 600,   2),
    mode(0x66, 19, 640, 400, 256), mode(0x67, 20, 640, 480, 256), mode(0x69, 21, 800, 600, 256)},

   {mode(0x54, 22, 800, 600,  16), mode(0xD4, 22, 800, 600,   2),
    mode(0x61, 23, 640, 400, 256), mode(0x62, 24, 640, 480, 256), mode(0x63, 25, 800, 600, 256)}};
// clang-format on

static_assert(std::size(chip_modes[0]) + std::size(vga_modes) + std::size(ega_modes) + std::size(cga_modes) <=
              max_video_modes);

// Parallel to the rows of `chip_modes`: one index serves both, so a new chip needs an entry in
// each at the same place.
constexpr chip_driver chip_drivers[] = {chip_driver::paradise, chip_driver::tseng, chip_driver::video7,
                                        chip_driver::ati};

/// Leaves out the modes whose picture needs more memory than the card has.
void add_modes(std::span<const video_mode_info> modes) {
    video_options& video = Data.global_options.video;
    for (const video_mode_info& added : modes) {
        // The size in bytes: 800x600 in 16 colours takes 480000 * 4 / 8 = 240000, and 640x480 in
        // 256 colours takes 307200.
        const bool needs_large_memory = added.pixel_count() * added.pixel_bits / 8 > small_vga_memory * 1024;
        if (!needs_large_memory || video.display_memory > small_vga_memory)
            video.mode_info[video.mode_count++] = added;
    }
}

void add_chip_modes(vga_chip chip) {
    // A chip below Paradise wraps round to a huge index and fails the test, just as one past the
    // table does; neither adds modes nor sets a driver.
    if (const unsigned index = unsigned(chip) - unsigned(vga_chip::paradise); index < std::size(chip_modes)) {
        Data.chip_drivers = chip_drivers[index];
        add_modes(chip_modes[index]);
    }
}

/// Each colour adaptor has the modes of those before it.
void add_adaptor_modes(adaptor_code adaptor) {
    const adaptor_kind kind = adaptor.kind();
    if (kind == adaptor_kind::vga) {
        // Chip modes go in first. The sort is stable, so among modes of equal depth and size the
        // one added first stays ahead, as 0x11 does before 0x92.
        add_chip_modes(adaptor.chip());
        add_modes(vga_modes);
    }
    if (adaptor.is_ega_or_vga())
        add_modes(ega_modes);
    if (adaptor.is_ega_or_vga() || kind == adaptor_kind::cga)
        add_modes(cga_modes);
    if (adaptor.is_hercules())
        add_modes(hercules_modes);
}

runtime::flags<adaptor_driver> driver_for(adaptor_code adaptor) {
    switch (adaptor.kind()) {
    case adaptor_kind::cga: return adaptor_driver::cga;
    case adaptor_kind::ega: return adaptor_driver::ega;
    case adaptor_kind::vga: return adaptor_driver::vga;
    // Both Hercules kinds arrive here; an adaptor that is not recognized gets no driver.
    default: return adaptor.is_hercules() ? adaptor_driver::hercules : runtime::flags<adaptor_driver>{};
    }
}

bool mode_precedes(const video_mode_info& left, const video_mode_info& right) {
    // Greater-than puts the deepest modes first, then the widest, then the tallest. The search for
    // the best resolution stops early because of this order.
    return std::tie(left.pixel_bits, left.x_pixels, left.y_pixels) >
           std::tie(right.pixel_bits, right.x_pixels, right.y_pixels);
}

} // namespace

void probe_adaptor(video_options& video) {
    if (const std::optional<graphics::display_hardware> found = graphics::detect_display()) {
        video.adaptor = found->adaptor;
        video.display_memory = found->kilobytes;
    } else {
        error_message("Your graphics card is either unsupported or unrecognized.\n");
    }
}

void build_mode_info() {
    video_options& video = Data.global_options.video;
    video.mode_count = 0;
    Data.adaptor_drivers = driver_for(video.adaptor);
    // Cleared because `add_chip_modes` sets it only for a known chip; otherwise the driver of an
    // earlier adaptor would remain.
    Data.chip_drivers = {};
    add_adaptor_modes(video.adaptor);
    runtime::sort_stably(video.modes(), mode_precedes);
}

void detect_adaptor() {
    probe_adaptor(Data.global_options.video);
    // Runs even when nothing was detected, and then rebuilds the table from the adaptor stored
    // before.
    build_mode_info();
}

} // namespace core
