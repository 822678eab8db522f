/*
 * Reads a layout file into one record a line, in the order of the file. read_layout drops comments
 * and blank lines and splits the rest at white space; understand picks the form from the first
 * word and the number of words, and throws when nothing fits. The words of a list are passed on
 * without a look at whether the program has them.
 */
#include "layout.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace lvlink {
namespace {

layout_line understand(const std::vector<std::string>& words) {
    const bool has_list = words.size() >= 3 && words[1].ends_with(':');
    if (has_list && words[0] == "code")
        return {layout_line::form::code, words[1].substr(0, words[1].size() - 1), {words.begin() + 2, words.end()}};
    // `overlays 4096: draw` needs no cut of the colon, as std::stoul stops at the first character
    // that is no digit. Without a number it throws.
    if (has_list && words[0] == "overlays")
        return {layout_line::form::overlays, "", {words.begin() + 2, words.end()}, std::uint32_t(std::stoul(words[1]))};
    if (has_list && words[0] == "apart")
        return {
            layout_line::form::apart, "apart", {words.begin() + 2, words.end()}, std::uint32_t(std::stoul(words[1]))};
    if (has_list && words[0] == "apart_end")
        return {
            layout_line::form::apart_end, words[1].substr(0, words[1].size() - 1), {words.begin() + 2, words.end()}};
    if (words.size() >= 2 && words[0] == "never_apart")
        return {layout_line::form::never_apart, "", {words.begin() + 1, words.end()}};
    if (words.size() == 3 && words[0] == "data" && words[1] == "stack")
        return {layout_line::form::data, "", {}, std::uint32_t(std::stoul(words[2]))};
    if (words.size() == 1 && words[0] == "one_segment")
        return {layout_line::form::one_segment};
    if (words.size() >= 2 && words[0] == "own_data")
        return {layout_line::form::own_data, "", {words.begin() + 1, words.end()}};
    throw std::runtime_error("cannot understand the layout line that begins with " + words[0]);
}

} // namespace

std::vector<layout_line> read_layout(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<layout_line> lines;
    for (std::string line; std::getline(file, line);) {
        // Without a # find gives npos, and the whole line is kept.
        std::istringstream text(line.substr(0, line.find('#')));
        if (const std::vector<std::string> words(std::istream_iterator<std::string>(text), {}); !words.empty())
            lines.push_back(understand(words));
    }
    return lines;
}

} // namespace lvlink
