#include "layout.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace lvlink {

std::vector<layout_line> read_layout(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<layout_line> lines;
    for (std::string line; std::getline(file, line);) {
        std::istringstream text(line.substr(0, line.find('#')));
        const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        if (words.empty())
            continue;
        if (words.size() >= 3 && words[0] == "code" && words[1].ends_with(':'))
            lines.push_back(
                {layout_line::form::code, words[1].substr(0, words[1].size() - 1), {words.begin() + 2, words.end()}});
        else if (words.size() == 3 && words[0] == "data" && words[1] == "stack")
            lines.push_back({layout_line::form::data, "data", {}, std::uint32_t(std::stoul(words[2]))});
        else
            throw std::runtime_error(path.string() + ": cannot understand \"" + line + '"');
    }
    return lines;
}

} // namespace lvlink
