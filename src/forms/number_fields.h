#pragma once

#include "forms/binding.h"
#include "forms/text_field.h"

#include <array>
#include <cstdint>

namespace forms {

/// The values that a field accepts, both ends included. Any other keeps the cursor in the field.
struct range {
    int lowest;
    int highest;

    constexpr bool has(int value) const { return value >= lowest && value <= highest; }
};

/// A whole number, typed in from the right; it takes a sign when its range does. The variable changes when the cursor
/// leaves.
class number_field : public field {
public:
    number_field(field_group& group, area place, integer_ref variable, range allowed, const char* prompt = "");

    field_text text() const override;
    std::optional<pc::cell_position> cursor() const override;
    void enter(form& owner, std::optional<direction> way) override;
    bool leave(form& owner) override;
    void handle(form& owner, const event& input) override;

protected:
    integer_ref variable;
    runtime::fixed_text<8> typed; ///< empty until the first key

private:
    bool type_digit(char digit);
    bool toggle_sign();
    void erase_digit();

    range allowed;
};

/// A column or row offset, for which the key C puts the word CURSOR.
class offset_field : public number_field {
public:
    static constexpr std::int16_t at_cursor = INT16_MIN;

    offset_field(field_group& group, area place, std::int16_t& variable, range allowed, const char* prompt)
        : number_field(group, place, variable, allowed, prompt) {}

    field_text text() const override;
    bool leave(form& owner) override;
    void handle(form& owner, const event& input) override;
};

/// A hexadecimal number that fills the field.
class hex_field : public field {
public:
    hex_field(field_group& group, area place, integer_ref variable, const char* prompt = "", int highest = INT32_MAX);

    field_text text() const override;
    std::optional<pc::cell_position> cursor() const override;
    void enter(form& /*owner*/, std::optional<direction> /*way*/) override { untouched = true; }
    bool leave(form& owner) override;
    void handle(form& owner, const event& input) override;

private:
    integer_ref variable;
    int highest;
    bool untouched = true;
};

/// A number with two decimals, edited like a text. The variable and the range count hundredths; the variable changes
/// when the cursor leaves.
class decimal_field : public text_field {
public:
    decimal_field(field_group& group, area place, integer_ref variable, range allowed, const char* prompt = "");

    field_text text() const override;
    bool leave(form& owner) override;
    void handle(form& owner, const event& input) override;

private:
    bool accepts(char character) const override;

    integer_ref variable;
    range allowed;
    std::array<char, 8> typed{};
};

/// The decimal number at the start of the text in hundredths, rounded; nothing when there is none.
std::optional<int> hundredths_in(std::string_view text);

} // namespace forms
