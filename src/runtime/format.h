#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

namespace runtime {

/// A number or a text on its way into a pattern.
struct format_argument {
    const char* characters;
    int number; ///< for a text, its length

    constexpr format_argument(int number) : characters(nullptr), number(number) {}
    constexpr format_argument(std::string_view text) : characters(text.data()), number(int(text.size())) {}
};

template <typename T> constexpr format_argument to_format_argument(const T& value) {
    if constexpr (std::integral<T>)
        return int(value);
    else
        return std::string_view(value);
}

/// Never defined: reaching it while a pattern is checked stops the compilation.
void pattern_does_not_match_its_arguments();

/// A literal whose placeholders the compiler has checked against the arguments.
///
/// A placeholder is `%`, an optional `-` (pad on the right) or `0` (pad with zeros), an optional width, and one of
/// `s` (text), `c` (character), `d` (decimal), `x` and `X` (hexadecimal). `%%` is a percent sign.
template <typename... Arguments> struct checked_pattern {
    const char* characters;

    consteval checked_pattern(const char* literal) : characters(literal) {
        std::string_view rest = literal;
        const bool all_match = (suits<Arguments>(take_placeholder(rest)) && ...);
        if (!all_match || take_placeholder(rest) != '\0')
            pattern_does_not_match_its_arguments();
    }

private:
    template <typename T> static constexpr bool suits(char kind) {
        return std::integral<T> ? kind == 'c' || kind == 'd' || kind == 'x' || kind == 'X' : kind == 's';
    }

    static constexpr char take_placeholder(std::string_view& rest) {
        for (bool inside = false; !rest.empty();) {
            const char c = rest.front();
            rest.remove_prefix(1);
            if (c == '%')
                inside = !inside;
            else if (inside && c != '-' && (c < '0' || c > '9'))
                return c;
        }
        return '\0';
    }
};

template <typename... Arguments> using pattern = checked_pattern<std::type_identity_t<Arguments>...>;

/// Appends to the zero-terminated text in `buffer`. False when the result had to be cut.
bool append_formatted(std::span<char> buffer, const char* pattern, std::initializer_list<format_argument> arguments);

} // namespace runtime
