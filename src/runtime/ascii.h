#pragma once

#include <string_view>

namespace runtime {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(char c) { return c >= 'a' && c <= 'z'; }

constexpr char to_upper(char c) { return is_lower(c) ? char(c - 'a' + 'A') : c; }
constexpr char to_lower(char c) { return is_upper(c) ? char(c - 'A' + 'a') : c; }

bool contains(std::string_view text, char wanted);

/// Negative, zero or positive as `left` sorts before, with or after `right`.
int compare_ignoring_case(std::string_view left, std::string_view right);

inline bool equal_ignoring_case(std::string_view left, std::string_view right) {
    return compare_ignoring_case(left, right) == 0;
}

/// Cuts the text up to the next separator off the front of `list`, and drops the separator.
std::string_view take_until(std::string_view& list, char separator);

} // namespace runtime
