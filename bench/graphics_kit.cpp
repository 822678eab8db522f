// The graphics kit at work on dithered, photograph-like pictures, which hardly compress.

#include "bench.h"
#include "rig/netpbm.h"
#include "timed_machine.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bench {
namespace {

/// Soft light and shade in so many greys, with the rounding error spread as noise.
rig::bytes photograph(int width, int height, int shades) {
    std::vector<rig::colour> greys;
    for (int shade = 0; shade < shades; ++shade) {
        const auto level = std::uint8_t(shade * 255 / (shades - 1));
        greys.push_back({level, level, level});
    }
    std::minstd_rand random;
    std::uniform_real_distribution<double> grain(-0.03, 0.03);
    const rig::image picture(width, height, [&](int x, int y) {
        const double light = 0.45 + 0.25 * std::sin(x / 61.0 + y / 97.0) + 0.2 * std::cos(y / 43.0 - x / 151.0);
        return greys[std::clamp(int((light + grain(random)) * shades), 0, shades - 1)];
    });
    return rig::to_pcx(picture, {}, greys);
}

/// Runs the guest program KIT, and times each step of its script from one "key" to the next.
std::vector<double> time_steps(timed_machine& pc, const std::string& preparation,
                               const std::vector<std::string>& steps) {
    std::string line = "KIT " + preparation;
    for (const std::string& step : steps)
        line += " key " + step;
    pc.start(line + " key leave");
    std::vector<double> times;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        times.push_back(pc.time_key("Space"));
    }
    pc.press("Space");
    if (pc.wait_for_exit() != 0)
        throw rig::failure("a step failed: " + line);
    // The window follows the change of mode a little later, and loses the keys typed meanwhile.
    pc.wait_ticks(3);
    return times;
}

struct subject {
    int colours;
    int display_type;
    double floors_allowed;
};

void measure_subject(timed_machine& pc, const subject& shown, figures& table) {
    const std::string name = "640x480x" + std::to_string(shown.colours);
    const std::string mode = "mode " + std::to_string(shown.display_type);
    const rig::bytes file = photograph(640, 480, shown.colours);
    pc.put("A", file);

    const auto files = time_steps(pc, mode, {"floor A", "draw A 0 0", "grab G 0 0 639 479"});
    const double floor = files[0];
    table.push_back({name + ", " + std::to_string(file.size() / 1000) + " KB file: floor", floor, "ms"});
    table.push_back({name + " file to the screen", files[1], "ms", shown.floors_allowed * floor, 3 * floor});
    table.push_back({name + " screen to a file", files[2], "ms"});

    const auto ems =
        time_steps(pc, mode + " load 640 480 A", {"zoom 1280 960", "show 8 8 0 0 639 479", "show 3 8 0 0 639 479"});
    table.push_back({name + " pan, byte-aligned", ems[1], "ms", 100, 50});
    table.push_back({name + " pan, not aligned", ems[2], "ms", 300, 150});
    table.push_back({name + " rescaled to double size", ems[0], "ms"});
    if (shown.colours == 16) {
        table.back().limit = 1500;
        table.back().aim = 600;
    }
}

figures measure() {
    timed_machine pc;
    pc.boot({.adaptor = rig::adaptor::tseng});
    figures table;
    measure_subject(pc, {256, 12, 5}, table);
    measure_subject(pc, {16, 7, 6}, table);
    table.push_back({"size of KIT.EXE: the kit, its DOS calls and a test driver",
                     pc.file_bytes("Y:\\KIT.EXE").size() / 1024.0, "KB", 16});
    return table;
}

const topic graphics_kit("graphics kit", measure);

} // namespace
} // namespace bench
