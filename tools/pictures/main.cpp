// Draws the pictures that come with Lumivant into the directory named on the command line.

#include "layout_test.h"
#include "samples.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace pictures {
namespace {

struct sample {
    const char* name;
    picture (*draw)();
};

/// Fewest colours first, since a list ends at the first picture that the adaptor cannot show.
constexpr sample samples[] = {
    {"KNOT.PCX", knot}, {"SUNSET.PCX", sunset}, {"FRACTAL.PCX", fractal}, {"SPHERES.PCX", spheres}};

void save(const std::filesystem::path& name, const std::string& bytes) {
    std::ofstream file(name, std::ios::binary);
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + name.string());
}

void draw_all(const std::filesystem::path& directory) {
    for (const int colors : {2, 4, 16, 256}) {
        const std::string name = "TEST" + std::to_string(colors);
        save(directory / (name + ".PCX"), pcx_file(test_card(colors)));
        save(directory / (name + ".LVT"), test_screen_file(colors));
    }
    std::string names;
    for (const auto& [name, draw] : samples) {
        save(directory / name, pcx_file(draw()));
        names += std::string(name) + "\r\n";
    }
    save(directory / "TOUR.LVL", names);
}

} // namespace
} // namespace pictures

int main(int count, char** arguments) try {
    if (count != 2)
        throw std::runtime_error("usage: draw_pictures DIRECTORY");
    pictures::draw_all(arguments[1]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
