// lvsqueeze SOURCE TARGET [one_segment [APART]]: makes a whole program's assembly text smaller without changing what it
// does. APART names the sections of the functions that lie in a segment of their own, one a line, as lvlink --apart
// writes them.

#include "passes.h"

#include <fstream>
#include <iostream>

namespace lvsqueeze {
namespace {

void squeeze(program& whole, bool is_one_segment) {
    narrow_addresses(whole);
    narrow_unread_halves(whole);
    narrow_zero_halves(whole);
    choose_short_forms(whole);
    shrink_frames(whole, is_one_segment);
    if (is_one_segment) {
        share_prologues(whole);
        share_repeated_runs(whole);
    }
}

/// False when the list cannot be read.
bool set_apart(program& whole, const std::string& list_path) {
    std::ifstream list(list_path);
    constexpr std::string_view code_section = ".text.";
    for (std::string section; std::getline(list, section);)
        if (section.starts_with(code_section))
            whole.apart.insert(section.substr(code_section.size()));
    return list.eof();
}

} // namespace
} // namespace lvsqueeze

int main(int count, char** given) {
    const std::vector<std::string> arguments(given + 1, given + count);
    const bool is_one_segment = arguments.size() >= 3 && arguments[2] == "one_segment";
    if (arguments.size() > 4 || (arguments.size() != 2 && !is_one_segment)) {
        std::cerr << "usage: lvsqueeze SOURCE TARGET [one_segment [APART]]\n";
        return 1;
    }
    std::ifstream source(arguments[0]);
    lvsqueeze::program whole = lvsqueeze::program::read(source);
    if (arguments.size() == 4 && !lvsqueeze::set_apart(whole, arguments[3])) {
        std::cerr << "lvsqueeze: cannot read " << arguments[3] << '\n';
        return 1;
    }
    lvsqueeze::squeeze(whole, is_one_segment);
    std::ofstream target(arguments[1]);
    whole.write(target);
    return source.eof() && target.flush() ? 0 : 1;
}
