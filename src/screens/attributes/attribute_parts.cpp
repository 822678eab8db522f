#include "screens/attributes/attribute_parts.h"

#include "runtime/ascii.h"

namespace screens {
namespace {

using enum attribute_part;
using records::change_attributes;
using records::select_attributes;

constexpr std::array color_names{"black", "blue", "green", "cyan", "red", "magenta", "brown", "white"};

constexpr bool is_color(attribute_part part) { return part == foreground || part == background; }
constexpr int shift_of(attribute_part part) { return part == background ? 4 : 0; }
constexpr bool has(unsigned attribute, attribute_part part) { return attribute & unsigned(part); }

std::int8_t color_in(unsigned attribute, attribute_part part) {
    return is_color(part) ? std::int8_t((attribute & unsigned(part)) >> shift_of(part)) : part_choice::no_color;
}

/// The bits that a part has when it is on, or of the chosen colour.
unsigned bits_of(attribute_part part, part_choice choice) {
    return is_color(part) ? unsigned(choice.color) << shift_of(part) : unsigned(part);
}

void set_part(std::uint8_t& attribute, attribute_part part, unsigned bits) {
    attribute = (attribute & ~unsigned(part)) | (bits & unsigned(part));
}

void add_word(attribute_words& words, const char* word) {
    if (!words.empty())
        words.append(' ');
    words.append(word);
}

void add_part(attribute_words& words, attribute_part part, part_choice choice) {
    static_assert(part_choice::exclude == part_choice::off);
    if (choice.option == part_choice::exclude)
        add_word(words, "not");
    if (part == background)
        add_word(words, "on");
    add_word(words, is_color(part) ? color_names[choice.color] : part == blink ? "blinking" : "bright");
}

void finish(attribute_words& words, const char* otherwise) {
    if (words.empty())
        words.assign(otherwise);
    words.buffer()[0] = runtime::to_upper(words[0]);
}

} // namespace

part_choice choice_in(const select_attributes& test, attribute_part part) {
    if (has(test.use_mask, part))
        return {part_choice::find, color_in(test.use_value, part)};
    if (has(test.not_mask, part))
        return {part_choice::exclude, color_in(test.not_value, part)};
    return {part_choice::dont_care};
}

part_choice choice_in(const change_attributes& change, attribute_part part) {
    const bool is_kept = has(change.new_and, part);
    if (!is_color(part))
        return {has(change.new_or, part) ? part_choice::on : is_kept ? part_choice::leave : part_choice::off};
    if (is_kept)
        return {part_choice::leave_color};
    return {part_choice::force, color_in(change.new_or, part)};
}

void choose(select_attributes& test, attribute_part part, part_choice choice) {
    const unsigned found = choice.option == part_choice::find ? unsigned(part) : 0;
    const unsigned excluded = choice.option == part_choice::exclude ? unsigned(part) : 0;
    set_part(test.use_mask, part, found);
    set_part(test.use_value, part, found & bits_of(part, choice));
    set_part(test.not_mask, part, excluded);
    set_part(test.not_value, part, bits_of(part, choice));
    // One bit outside the mask, such as an empty exclusion leaves behind, would let every cell pass.
    test.not_value &= test.not_mask;
    close_empty_exclusion(test);
}

void choose(change_attributes& change, attribute_part part, part_choice choice) {
    const bool is_set = choice.option == (is_color(part) ? part_choice::force : part_choice::on);
    const bool is_cleared = choice.option == (is_color(part) ? part_choice::force : part_choice::off);
    set_part(change.new_and, part, is_cleared ? 0 : unsigned(part));
    set_part(change.new_or, part, is_set ? bits_of(part, choice) : 0);
}

void close_empty_exclusion(select_attributes& test) {
    if (test.not_mask == 0)
        test.not_value = records::any_attribute.not_value;
}

attribute_words describe_attributes(const select_attributes& test) {
    attribute_words words;
    for (const attribute_part part : {blink, bright}) {
        const bool is_wanted = has(test.use_mask & test.use_value, part);
        if (is_wanted != has(test.not_mask & test.not_value, part))
            add_part(words, part, {is_wanted ? part_choice::on : part_choice::off});
    }
    for (const attribute_part part : {foreground, background})
        if (const part_choice choice = choice_in(test, part); choice.option != part_choice::dont_care)
            add_part(words, part, choice);
    finish(words, "no restrictions");
    return words;
}

attribute_words describe_attributes(const change_attributes& change) {
    attribute_words words;
    for (const attribute_part part : attribute_parts)
        if (const part_choice choice = choice_in(change, part);
            choice.option != (is_color(part) ? part_choice::leave_color : part_choice::leave))
            add_part(words, part, choice);
    finish(words, "leave unchanged");
    return words;
}

} // namespace screens
