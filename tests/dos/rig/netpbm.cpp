/*
 * Converts between images and PCX files by running the Netpbm tools, with PPM as the format in
 * between. Each conversion puts its input into a scratch directory, runs the tool there and takes
 * the result from its standard output.
 */
#include "rig/netpbm.h"

#include "rig/process.h"

#include <csignal>
#include <sstream>

namespace rig {
namespace {

std::string to_ppm(const image& picture) {
    std::ostringstream out;
    out << "P6 " << picture.width() << ' ' << picture.height() << " 255\n";
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            out << picture.at(x, y).red << picture.at(x, y).green << picture.at(x, y).blue;
    return out.str();
}

image from_ppm(const std::string& file) {
    std::istringstream in(file);
    std::string format;
    int width = 0;
    int height = 0;
    int brightest = 0;
    in >> format >> width >> height >> brightest;
    // Just one whitespace character separates the header from the pixels; skipping more could
    // swallow pixel bytes.
    in.ignore();
    // Scales to 0..255: with a maximum of 15, a level of 7 becomes 119.
    const auto level = [&] { return static_cast<std::uint8_t>(in.get() * 255 / brightest); };
    // Braces evaluate from left to right, so red, green and blue are read in file order. This also
    // relies on the image asking for its pixels row by row.
    return {width, height, [&](int, int) { return colour{level(), level(), level()}; }};
}

std::string convert(std::vector<std::string> command, std::string_view input, const scratch_directory& directory) {
    write_host_file(directory.path() / "input", input);
    command.emplace_back("input");
    process tool({.command = command, .directory = directory.path(), .stop_signal = SIGKILL});
    // The output is complete only once the tool has ended, and a tool that fails throws here.
    tool.finish();
    return tool.output();
}

} // namespace

bytes to_pcx(const image& picture, const std::vector<std::string>& options, const std::vector<colour>& palette) {
    const scratch_directory directory;
    std::vector<std::string> command{"ppmtopcx"};
    command.insert(command.end(), options.begin(), options.end());
    if (!palette.empty()) {
        // One pixel for each colour, in order, so that a colour's position is its number.
        const image strip(static_cast<int>(palette.size()), 1,
                          [&](int x, int) { return palette[static_cast<std::size_t>(x)]; });
        write_host_file(directory.path() / "palette", to_ppm(strip));
        command.emplace_back("-palette=palette");
    }
    return as_bytes(convert(command, to_ppm(picture), directory));
}

image from_pcx(const bytes& file) { return from_ppm(convert({"pcxtoppm"}, as_text(file), scratch_directory())); }

} // namespace rig
