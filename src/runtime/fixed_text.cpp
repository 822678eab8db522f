#include "runtime/fixed_text.h"

#include <cstring>

namespace runtime {

std::string_view text_in(std::span<const char> buffer) {
    std::size_t length = 0;
    while (length + 1 < buffer.size() && buffer[length] != '\0')
        ++length;
    return {buffer.data(), length};
}

bool store_text(std::span<char> buffer, std::size_t at, std::string_view text) {
    char* const start = buffer.data() + at;
    const std::size_t room = buffer.size() - at;
    const std::size_t taken = std::min(text.size(), room - 1);
    // The text may be a later piece of this very buffer, so it is copied front to back.
    for (std::size_t i = 0; i < taken; ++i)
        start[i] = text[i];
    std::memset(start + taken, 0, room - taken);
    return taken == text.size();
}

void collapse_blanks(std::span<char> buffer) {
    std::size_t length = 0;
    bool is_after_gap = false;
    for (const char c : text_in(buffer)) {
        const bool is_white = c == ' ' || (c >= '\t' && c <= '\r');
        if (!is_white && is_after_gap && length > 0)
            buffer[length++] = ' ';
        if (!is_white)
            buffer[length++] = c;
        is_after_gap = is_white;
    }
    store_text(buffer, length, {});
}

} // namespace runtime
