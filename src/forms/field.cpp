/*
 * Links the fields of a group in the order of their construction and gives them their common
 * drawing. Forms walk that list to paint, to find a click's target and to move the cursor, so the
 * order of construction is also the order of the cursor's steps.
 */
#include "forms/field.h"

#include "runtime/ascii.h"

#include <algorithm>

namespace forms {

field* field_group::neighbor(const field* from, direction way) const {
    if (way == direction::forward) {
        field* each = from != nullptr ? from->next_field() : first;
        while (each != nullptr && !each->takes_cursor())
            each = each->next_field();
        return each;
    }
    // The links lead forward only, so the way back runs from the start and keeps the last
    // candidate before `from`. With null it runs to the end and finds the last one.
    field* found = nullptr;
    for (field* each = first; each != from; each = each->next_field())
        if (each->takes_cursor())
            found = each;
    return found;
}

field::field(field_group& group, area place, const char* prompt, forms::traits traits)
    : place(place), traits(traits), prompt(prompt) {
    // Following the links themselves makes an empty group no special case. A field is not unlinked
    // when it goes, so it must live as long as its group is in use.
    field** link = &group.first;
    while (*link != nullptr)
        link = &(*link)->next;
    *link = this;
}

void field::set_color(attribute color) {
    own_color = color;
    traits.set(trait::has_own_color);
}

attribute field::color_in(const palette& colors, bool is_current) const {
    // The order decides: an own colour beats protection, and protection beats being current.
    if (traits.has(trait::has_own_color))
        return own_color;
    if (traits.has(trait::is_protected))
        return colors.protect;
    return is_current ? colors.current : colors.fields;
}

void field::paint(pen ink, const palette& colors, bool is_current) {
    ink.set_color(color_in(colors, is_current));
    write_aligned(ink, place.width, text());
}

void field::write_aligned(const pen& ink, int width, const field_text& shown) const {
    const std::string_view characters = shown;
    // Four characters in a width of 10 leave 6 spare: centered text starts at 3, right-aligned
    // text at 6. Text that is too long starts at 0.
    const int spare = std::max(width - int(characters.size()), 0);
    // The blanks wipe out a longer text shown before.
    ink.fill(0, width, ' ');
    ink.write(traits.has(trait::right_aligned) ? spare : traits.has(trait::centered) ? spare / 2 : 0, characters);
}

char initial_of(std::string_view text) {
    for (const char c : text)
        if (c != ' ')
            return runtime::to_upper(c);
    return '\0';
}

} // namespace forms
