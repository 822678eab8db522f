/*
 * Splits a command tail with one token of lookahead, and interprets keywords and numbers. The
 * constructor cuts the first token; taking one hands it out and cuts the next, so the queries only
 * look at the token held. Tokens are views, not copies, so the scanned text must outlive the
 * scanner and whatever it returned.
 */
#include "core/argument_scanner.h"

#include "runtime/ascii.h"

#include <algorithm>
#include <limits>

namespace core {
namespace {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }
constexpr bool is_separator(char c) { return is_blank(c) || c == ','; }
constexpr bool is_mandatory(char c) { return runtime::is_upper(c) || runtime::is_digit(c); }

enum class optional_letters : bool { left_out, taken_greedily };

// Walks the keyword once, using up the name from its front. For "ConFiGure", CFG matches with the
// small letters left out, while "config" needs the greedy rule, which then skips u, r and e.
// Whatever is left of the name at the end refuses it.
bool spells(std::string_view keyword, std::string_view name, optional_letters rule) {
    for (const char wanted : keyword) {
        if (!is_mandatory(wanted) && rule == optional_letters::left_out)
            continue;
        if (!name.empty() && runtime::to_upper(name.front()) == runtime::to_upper(wanted))
            name.remove_prefix(1);
        else if (is_mandatory(wanted))
            return false;
    }
    return name.empty();
}

/// Cuts a radix letter off the end of the number.
unsigned take_radix(std::string_view& number) {
    struct radix_letter {
        char letter;
        unsigned radix;
    };
    static constexpr radix_letter letters[] = {{'B', 2}, {'O', 8}, {'D', 10}, {'H', 16}};
    for (const auto& [letter, radix] : letters) {
        if (!number.empty() && runtime::to_upper(number.back()) == letter) {
            number.remove_suffix(1);
            return radix;
        }
    }
    return 10;
}

/// Beyond every radix for what is no digit.
unsigned digit_value(char c) { return std::string_view("0123456789ABCDEF").find(runtime::to_upper(c)); }

} // namespace

// Greed alone would not do: the T of NFT would go to the small t of "NoFastText" and be missed by its capital.
bool keyword_matches(std::string_view keyword, std::string_view name) {
    return spells(keyword, name, optional_letters::left_out) || spells(keyword, name, optional_letters::taken_greedily);
}

std::optional<int> parse_number(std::string_view text) {
    const unsigned radix = take_radix(text);
    // A radix letter alone, such as H, leaves nothing and is no number.
    if (text.empty())
        return std::nullopt;
    const bool is_negative = text.front() == '-';
    if (is_negative || text.front() == '+')
        text.remove_prefix(1);
    constexpr unsigned largest = std::numeric_limits<int>::max();
    unsigned value = 0;
    for (const char c : text) {
        const unsigned digit = digit_value(c);
        if (digit >= radix)
            return std::nullopt;
        // The test comes before the multiplication, which could otherwise wrap. With a largest
        // value of 32767, 3276 followed by 8 exceeds 32759 / 10 = 3275 and gives 32767; further
        // digits leave it there.
        value = value > (largest - digit) / radix ? largest : value * radix + digit;
    }
    return is_negative ? -int(value) : int(value);
}

argument_scanner::argument_scanner(std::string_view text) : rest(runtime::take_until(text, '\n')) {
    skip_blanks();
    cut_token();
}

std::string_view argument_scanner::take() {
    // The view is copied out first because cut_token resets the token.
    const std::string_view taken = *token;
    cut_token();
    return taken;
}

std::string_view argument_scanner::take_value() { return at_word() && !token->empty() ? take() : ""; }

int argument_scanner::take_number() {
    // A quoted number is not accepted here. A typed 0 is used up, though the answer is the same as
    // for no number.
    const std::optional<int> number = at_bare_value() ? parse_number(*token) : std::nullopt;
    if (number)
        cut_token();
    return number.value_or(0);
}

void argument_scanner::cut_token() {
    token.reset();
    if (rest.empty())
        return;
    const char first = rest.front();
    is_quoted = first == '"' || first == '\'';
    if (is_quoted) {
        rest.remove_prefix(1);
        token = runtime::take_until(rest, first);
    } else {
        token = std::string_view(rest.begin(), std::ranges::find_if(rest, is_separator));
        rest.remove_prefix(token->size());
    }
    // One comma at most is swallowed after a token. In "a,,b" the first goes with a, so the next
    // cut starts at the second and yields an empty token, then b follows.
    skip_blanks();
    if (rest.starts_with(',')) {
        rest.remove_prefix(1);
        skip_blanks();
    }
}

void argument_scanner::skip_blanks() {
    while (!rest.empty() && is_blank(rest.front()))
        rest.remove_prefix(1);
}

} // namespace core
