#pragma once

#include <optional>
#include <string_view>

namespace core {

/// Whether the user's `name` means the keyword. The keyword's capitals and digits must be typed, in any case; its other
/// characters may be left out, so "ConFiGure" is meant by CFG, config and Configure.
bool keyword_matches(std::string_view keyword, std::string_view name);

/// A whole number with an optional sign. A last letter B, O, D or H gives its radix. One too large for an `int` stays
/// at the largest, so that no range takes it for a small one.
std::optional<int> parse_number(std::string_view text);

/// Cuts a command tail into tokens at blanks and commas. Quotes keep those in a token; two commas enclose an empty one.
/// A token that begins with a hyphen or a slash is an option, and every other token is a word.
class argument_scanner {
public:
    explicit argument_scanner(std::string_view text);

    bool at_end() const { return !token; }
    bool at_option() const { return token && (token->starts_with('-') || token->starts_with('/')); }
    bool at_word() const { return token && !at_option(); }

    /// The next token. There must be one.
    std::string_view take();

    /// The next token when it is a word that is not empty. Otherwise the token stays and the answer is empty.
    std::string_view take_value();

    /// The next token when it is an unquoted number. Otherwise the token stays and the answer is 0.
    int take_number();

    /// True when an unquoted word that is no number comes next.
    bool at_malformed_number() const { return at_bare_value() && !parse_number(*token); }

private:
    bool at_bare_value() const { return at_word() && !token->empty() && !is_quoted; }
    void cut_token();
    void skip_blanks();

    std::string_view rest;
    std::optional<std::string_view> token;
    bool is_quoted = false;
};

} // namespace core
