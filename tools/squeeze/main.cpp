// lvsqueeze SOURCE TARGET [one_segment]: makes a whole program's assembly text smaller without changing what it does.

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

} // namespace
} // namespace lvsqueeze

int main(int count, char** given) {
    const std::vector<std::string> arguments(given + 1, given + count);
    const bool is_one_segment = arguments.size() == 3 && arguments[2] == "one_segment";
    if (arguments.size() != 2 && !is_one_segment) {
        std::cerr << "usage: lvsqueeze SOURCE TARGET [one_segment]\n";
        return 1;
    }
    std::ifstream source(arguments[0]);
    lvsqueeze::program whole = lvsqueeze::program::read(source);
    lvsqueeze::squeeze(whole, is_one_segment);
    std::ofstream target(arguments[1]);
    whole.write(target);
    return source.eof() && target.flush() ? 0 : 1;
}
