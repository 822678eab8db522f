#include "rig/stack_gauge.h"

#include <algorithm>
#include <regex>

namespace rig {
namespace {

constexpr std::uint8_t unused = 0xA5;
constexpr std::size_t psp_size = 256;

} // namespace

stack_gauge::stack_gauge(machine& pc, std::string_view program, std::string_view bottom_symbol) : guest_(pc.guest()) {
    // A line of the map gives the symbol's offset in the program's image and its size, in decimal.
    const std::string map = read_host_file(std::filesystem::path(MAP_DIR) / (std::string(program) + ".map"));
    std::smatch line;
    if (!std::regex_search(map, line, std::regex(R"((\d+) +(\d+) +)" + std::string(bottom_symbol) + R"(\b)")))
        throw failure(std::string(bottom_symbol) + " is not in the map of " + std::string(program));
    bottom_ = linear(pc.program_segment(program)) + psp_size + std::stoul(line[1]);
    size_ = std::stoul(line[2]);
    guest_.write(bottom_, bytes(size_, unused));
}

std::size_t stack_gauge::deepest() {
    const bytes now = guest_.read(bottom_, size_);
    return std::size_t(now.end() - std::ranges::find_if(now, [](std::uint8_t byte) { return byte != unused; }));
}

} // namespace rig
