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
    // The text may be a later piece of this very buffer, so it is copied front to back.
    for (; !text.empty() && at + 1 < buffer.size(); text.remove_prefix(1))
        buffer[at++] = text.front();
    truncate_text(buffer, at);
    return text.empty();
}

bool assign_text(std::span<char> buffer, const char* text) { return store_text(buffer, 0, text); }

bool append_text(std::span<char> buffer, const char* text) { return store_text(buffer, text_in(buffer).size(), text); }

bool append_character(std::span<char> buffer, char character) {
    const char text[] = {character, '\0'};
    return append_text(buffer, text);
}

void truncate_text(std::span<char> buffer, std::size_t length) {
    std::memset(buffer.data() + length, 0, buffer.size() - length);
}

fixed_text<12> decimal(int number, unsigned width) {
    fixed_text<12> text;
    char* const end = &text.buffer().back();
    char* first = end;
    unsigned rest = number < 0 ? 0U - number : number;
    do
        *--first = char('0' + rest % 10);
    while ((rest /= 10) != 0);
    if (number < 0)
        *--first = '-';
    while (first > end - width)
        *--first = ' ';
    text.assign(first);
    return text;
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
    truncate_text(buffer, length);
}

} // namespace runtime
