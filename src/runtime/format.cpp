#include "runtime/format.h"

#include "runtime/ascii.h"
#include "runtime/fixed_text.h"

#include <array>

namespace runtime {
namespace {

struct placeholder {
    bool pads_right = false;
    char padding = ' ';
    int width = 0;
    char kind = '\0';
};

/// Holds the longest number: a sign and ten digits.
using digit_buffer = std::array<char, 11>;

/// `at` comes in on the percent sign and leaves on the placeholder's last character.
placeholder read_placeholder(const char*& at) {
    placeholder found;
    found.pads_right = *++at == '-';
    if (found.pads_right)
        ++at;
    if (*at == '0')
        found.padding = '0';
    for (; is_digit(*at); ++at)
        found.width = found.width * 10 + (*at - '0');
    found.kind = *at;
    return found;
}

std::string_view spell(int number, char kind, digit_buffer& digits) {
    const bool negative = kind == 'd' && number < 0;
    const unsigned radix = kind == 'd' ? 10 : 16;
    const char ten = kind == 'x' ? 'a' : 'A';
    char* first = digits.end();
    unsigned rest = negative ? 0U - unsigned(number) : unsigned(number);
    do {
        const unsigned digit = rest % radix;
        *--first = char(digit < 10 ? '0' + digit : ten + digit - 10);
        rest /= radix;
    } while (rest != 0);
    if (negative)
        *--first = '-';
    return {first, digits.end()};
}

class writer {
public:
    explicit writer(std::span<char> buffer) : next(buffer.data() + text_in(buffer).size()), last(&buffer.back()) {}

    void put(char c) {
        if (next >= last)
            complete = false;
        else
            *next++ = c;
    }

    void put(const format_argument& argument, const placeholder& place) {
        digit_buffer digits{char(argument.number)};
        const std::string_view text = place.kind == 's'   ? std::string_view(argument.characters, argument.number)
                                      : place.kind == 'c' ? std::string_view(digits.data(), 1)
                                                          : spell(argument.number, place.kind, digits);
        int missing = place.width - int(text.size());
        for (; !place.pads_right && missing > 0; --missing)
            put(place.padding);
        for (const char c : text)
            put(c);
        for (; missing > 0; --missing)
            put(' ');
    }

    bool finish() {
        *next = '\0';
        return complete;
    }

private:
    char* next;
    char* last;
    bool complete = true;
};

} // namespace

bool append_formatted(std::span<char> buffer, const char* pattern, std::initializer_list<format_argument> arguments) {
    writer out(buffer);
    const format_argument* argument = arguments.begin();
    for (const char* at = pattern; *at != '\0'; ++at) {
        if (*at != '%')
            out.put(*at);
        else if (const placeholder place = read_placeholder(at); place.kind == '%')
            out.put('%');
        else
            out.put(*argument++, place);
    }
    return out.finish();
}

} // namespace runtime
