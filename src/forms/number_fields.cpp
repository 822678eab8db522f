/*
 * Edits whole, hexadecimal and two-decimal numbers in form fields. number_field and decimal_field
 * gather keys in a buffer of their own, and leave() parses it with hundredths_in() and sets the
 * variable only when the range allows the value. hex_field has no buffer: its keys change the
 * variable at once, and leave() checks what is already there. Until something is typed, text()
 * shows the variable itself.
 */
#include "forms/number_fields.h"

#include "forms/form.h"
#include "runtime/ascii.h"

#include <algorithm>
#include <cstdlib>

namespace forms {
namespace {

constexpr char cursor_word[] = "CURSOR";
constexpr int hex_digit_bits = 4;

bool take_prefix(std::string_view& text, char wanted) {
    const bool is_there = text.starts_with(wanted);
    text.remove_prefix(is_there ? 1 : 0);
    return is_there;
}

std::optional<int> take_digit(std::string_view& text) {
    if (text.empty() || !runtime::is_digit(text.front()))
        return std::nullopt;
    const int digit = text.front() - '0';
    text.remove_prefix(1);
    return digit;
}

std::optional<int> hex_digit(char character) {
    const char letter = runtime::to_lower(character);
    if (letter >= 'a' && letter <= 'f')
        return letter - 'a' + 10;
    return runtime::is_digit(character) ? std::optional(character - '0') : std::nullopt;
}

bool erases(const event& input) { return input.code == key::backspace || input.code == key::del; }

// Returns whether the value was in range; each leave() hands a false on, which keeps the cursor in
// the field.
bool store_checked(form& owner, integer_ref variable, int value, const range& allowed) {
    if (allowed.has(value))
        variable.set(value);
    else
        owner.complain("Number out of range");
    return allowed.has(value);
}

pc::cell_position last_cell(area place) { return {std::uint8_t(place.width - 1), 0}; }

} // namespace

// Reads a minus, whole digits, a point and up to three decimals, and ignores what follows. For
// "-1.256" whole is 1 and thousandths 256, so the result is -(100 + 261 / 10) = -126.
std::optional<int> hundredths_in(std::string_view text) {
    const int sign = take_prefix(text, '-') ? -1 : 1;
    const std::size_t length = text.size();
    int whole = 0;
    while (const auto digit = take_digit(text))
        whole = whole * 10 + *digit;
    const bool has_point = take_prefix(text, '.');
    int thousandths = 0;
    // Missing decimals count as zeros, so ".2" gives 200 thousandths. Without a point the loop
    // above has taken the digits already, and this stays 0.
    for (int decimals = 0; decimals < 3; ++decimals)
        thousandths = thousandths * 10 + take_digit(text).value_or(0);
    // True when nothing but perhaps the point was consumed after the sign, so "", "-" and "." are
    // no numbers.
    if (length - text.size() == std::size_t(has_point))
        return std::nullopt;
    return sign * (whole * 100 + (thousandths + 5) / 10);
}

number_field::number_field(field_group& group, area place, integer_ref variable, range allowed, const char* prompt)
    : field(group, place, prompt, trait::right_aligned), variable(variable), allowed(allowed) {}

field_text number_field::text() const {
    return typed.empty() ? runtime::formatted<sizeof(field_text)>("%d", variable.get()) : field_text(typed.view());
}

std::optional<pc::cell_position> number_field::cursor() const { return last_cell(place); }

void number_field::enter(form& /*owner*/, std::optional<direction> /*way*/) { typed.clear(); }

bool number_field::leave(form& owner) {
    // The parser counts hundredths, hence the division: "-12" gives -1200 and then -12. An
    // untouched field checks its variable again.
    const int value = typed.empty() ? variable.get() : hundredths_in(typed).value_or(0) / 100;
    // A refused entry stays in `typed`, so the user can go on editing it.
    if (!store_checked(owner, variable, value, allowed))
        return false;
    typed.clear();
    return true;
}

void number_field::handle(form& /*owner*/, const event& input) {
    if (input.is_click())
        return;
    const char character = input.character();
    const bool is_digit = runtime::is_digit(character);
    // The first digit starts a new number, while a sign or an erasing key edits the one shown.
    // With 25 in the variable, 7 gives "7", but backspace gives "2". A space enters 0.
    if (character == ' ' || (is_digit && typed.empty()))
        typed = "0";
    else if (typed.empty())
        typed.assign(text());
    if (erases(input))
        return erase_digit();
    const bool is_taken = is_digit ? type_digit(character) : character == '-' ? toggle_sign() : character == ' ';
    if (!is_taken)
        beep();
}

bool number_field::type_digit(char digit) {
    const std::size_t sign_length = typed[0] == '-' ? 1 : 0;
    const std::size_t digits = typed.size() - sign_length;
    // One column is kept for the sign when the range goes below zero: four columns then take three
    // digits.
    const std::size_t room = place.width - (allowed.lowest < 0 ? 1 : 0);
    // A lone zero gives way to the new digit, so "-0" and 5 make "-5". In a field one column wide
    // each digit replaces the one before.
    if (place.width == 1 || (digits == 1 && typed[sign_length] == '0'))
        typed.truncate(sign_length);
    else if (digits >= room)
        return false;
    return typed.append(digit);
}

bool number_field::toggle_sign() {
    std::string_view digits = typed;
    if (take_prefix(digits, '-'))
        return typed.assign(digits);
    // Taking the sign away is possible at any time; adding it needs a range below zero and a free
    // column.
    if (allowed.lowest >= 0 || digits.size() >= place.width)
        return false;
    typed = runtime::formatted<sizeof typed>("-%s", digits);
    return true;
}

void number_field::erase_digit() {
    // handle() has filled `typed` before it calls this, so there is a character to remove.
    typed.truncate(typed.size() - 1);
    // "5" shrinks to "" and "-5" to "-", neither of them a number. Both become "0", since an empty
    // `typed` would bring the old value back into view.
    if (!hundredths_in(typed))
        typed = "0";
}

field_text offset_field::text() const {
    return typed.empty() && variable.get() == at_cursor ? field_text(cursor_word) : number_field::text();
}

bool offset_field::leave(form& owner) {
    // Asking text() covers both the word just typed and an untouched variable that holds
    // at_cursor. number_field::leave() would read the typed word as 0.
    if (text().view() != cursor_word)
        return number_field::leave(owner);
    variable.set(at_cursor);
    typed.clear();
    return true;
}

void offset_field::handle(form& owner, const event& input) {
    if (runtime::to_upper(input.character()) == 'C')
        typed = cursor_word;
    else
        number_field::handle(owner, input);
}

hex_field::hex_field(field_group& group, area place, integer_ref variable, const char* prompt, int highest)
    : field(group, place, prompt), variable(variable), highest(highest) {}

field_text hex_field::text() const {
    const auto digits = runtime::formatted<9>("%08x", variable.get());
    // Keeps the last digits that fit: 0x1a2 in four columns shows as "01a2".
    return field_text(std::string_view(digits.c_str() + digits.capacity - place.width, place.width));
}

std::optional<pc::cell_position> hex_field::cursor() const { return last_cell(place); }

bool hex_field::leave(form& owner) {
    // Set even when the value is refused, so the next digit starts a new number.
    untouched = true;
    return store_checked(owner, variable, variable.get(), {0, highest});
}

void hex_field::handle(form& /*owner*/, const event& input) {
    if (input.is_click())
        return;
    const std::optional<int> digit = hex_digit(input.character());
    // The first digit after arrival drops the old number; erasing works on the number as it is.
    const int kept = digit && untouched ? 0 : variable.get();
    // There is room while the leftmost column holds a zero: in four columns 0x0123 takes another
    // digit, 0x1234 does not.
    const bool has_room = kept >> (hex_digit_bits * (place.width - 1)) == 0;
    if (erases(input))
        variable.set(kept >> hex_digit_bits);
    else if (digit && has_room)
        variable.set(kept << hex_digit_bits | *digit);
    else
        beep();
    untouched = false;
}

decimal_field::decimal_field(field_group& group, area place, integer_ref variable, range allowed, const char* prompt)
    : text_field(group, place, std::span(typed).first(std::min<std::size_t>(place.width + 1, sizeof typed)), prompt),
      variable(variable), allowed(allowed) {}

field_text decimal_field::text() const {
    if (!is_untouched())
        return text_field::text();
    const int value = variable.get();
    const int size = std::abs(value);
    // The sign is written apart because -5 / 100 is 0 and would lose it; -5 shows as "-0.05".
    return runtime::formatted<sizeof(field_text)>("%s%d.%02d", value < 0 ? "-" : "", size / 100, size % 100);
}

bool decimal_field::leave(form& owner) {
    // Text without a number, such as "-", falls back to the variable's present value.
    const std::optional<int> value = is_untouched() ? std::nullopt : hundredths_in(contents());
    // text_field::leave() runs only after the check succeeds; it marks the field untouched, so
    // that text() shows the variable again.
    return store_checked(owner, variable, value.value_or(variable.get()), allowed) && text_field::leave(owner);
}

void decimal_field::handle(form& owner, const event& input) {
    // Copies the shown number into the buffer before the first key, so that cursor and erasing
    // keys have something to work on.
    if (is_untouched())
        runtime::store_text(typed, 0, text());
    text_field::handle(owner, input);
}

bool decimal_field::accepts(char character) const {
    return runtime::is_digit(character) || character == '-' || character == '.';
}

} // namespace forms
