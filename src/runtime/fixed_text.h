#pragma once

#include "runtime/format.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

namespace runtime {

/// The text in a buffer: up to its first zero, and never its last byte, which belongs to the terminator.
std::string_view text_in(std::span<const char> buffer);

/// Puts `text` at index `at` of the buffer and zeroes all behind it. False when the text had to be cut.
bool store_text(std::span<char> buffer, std::size_t at, std::string_view text);

// The commonest uses of `store_text`, in few enough arguments to be called cheaply.

bool assign_text(std::span<char> buffer, const char* text);
bool append_text(std::span<char> buffer, const char* text);
bool append_character(std::span<char> buffer, char character);
void truncate_text(std::span<char> buffer, std::size_t length);

/// Leaves one blank of each run of white space, and none at either end.
void collapse_blanks(std::span<char> buffer);

/// A zero-terminated text in exactly `Size` bytes, so it serves as a field of a stored record too.
///
/// What does not fit is cut and the operation answers false; whoever builds a path must heed that answer.
template <std::size_t Size> class fixed_text {
public:
    static constexpr std::size_t capacity = Size - 1;

    constexpr fixed_text() = default;

    template <std::size_t Length>
    requires(Length <= Size) constexpr fixed_text(const char (&literal)[Length]) {
        std::copy_n(literal, Length, characters);
    }

    explicit fixed_text(std::string_view text) { assign(text); }

    constexpr const char* c_str() const { return characters; }
    std::string_view view() const { return text_in(characters); }
    operator std::string_view() const { return view(); }

    /// The whole field, for code that fills it in place or serves texts of every size.
    constexpr std::span<char> buffer() { return characters; }

    constexpr bool empty() const { return characters[0] == '\0'; }
    std::size_t size() const { return view().size(); }
    constexpr char operator[](std::size_t index) const { return characters[index]; }

    void clear() { truncate(0); }
    void truncate(std::size_t length) { truncate_text(characters, length); }
    bool assign(std::string_view text) { return store_text(characters, 0, text); }
    bool assign(const char* text) { return assign_text(characters, text); }
    bool append(const char* text) { return append_text(characters, text); }
    bool append(std::string_view text) { return store_text(characters, size(), text); }
    bool append(char c) { return append_character(characters, c); }

    template <typename... Arguments> bool append_format(pattern<Arguments...> pattern, const Arguments&... arguments) {
        return append_formatted(characters, pattern.characters, {to_format_argument(arguments)...});
    }

    friend bool operator==(const fixed_text& left, const fixed_text& right) { return left.view() == right.view(); }

private:
    char characters[Size] = {};
};

/// A new text of `Size` bytes from a pattern, cut when it is too long.
template <std::size_t Size, typename... Arguments>
fixed_text<Size> formatted(pattern<Arguments...> pattern, const Arguments&... arguments) {
    fixed_text<Size> text;
    text.append_format(pattern, arguments...);
    return text;
}

/// A number with blanks in front of it up to a width of at most 11, for programs that can do without the formatter.
fixed_text<12> decimal(int number, unsigned width = 0);

} // namespace runtime
