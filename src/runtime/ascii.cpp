#include "runtime/ascii.h"

#include <algorithm>

namespace runtime {

bool contains(std::string_view text, char wanted) {
    for (const char c : text)
        if (c == wanted)
            return true;
    return false;
}

int compare_ignoring_case(std::string_view left, std::string_view right) {
    const std::size_t shared = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < shared; ++i)
        if (const int difference = to_lower(left[i]) - to_lower(right[i]))
            return difference;
    return int(left.size()) - int(right.size());
}

std::string_view take_until(std::string_view& list, char separator) {
    std::size_t length = 0;
    while (length < list.size() && list[length] != separator)
        ++length;
    const std::string_view taken(list.data(), length);
    list.remove_prefix(length < list.size() ? length + 1 : length);
    return taken;
}

} // namespace runtime
