/*
 * Shows an integer variable as the entry of a comma-separated list at that index, and stores the
 * index that the user picks. The list is cut up anew at each call, so its text is the one source
 * of both names and count. `choice_field` changes the variable in place; `pick_field` runs a
 * nested form around a `pick_list` and stores the selected row when that form ends on the list.
 */
#include "forms/choice_fields.h"

#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/list_field.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace forms {
namespace {

constexpr int narrowest_pick_list = 10;

// Asks for one index after another until none is found: 3 for "OFF,TRY,REQD", 0 for an empty list.
int entry_count(std::string_view list) {
    int count = 0;
    while (!list_entry_at(list, count).empty())
        ++count;
    return count;
}

int widest_entry(std::string_view list) {
    std::size_t widest = narrowest_pick_list;
    while (!list.empty())
        widest = std::max(widest, runtime::take_until(list, ',').size());
    return int(widest);
}

class pick_list : public list_field {
public:
    // The height is set to the number of entries, one row for each, and `count` relies on that.
    pick_list(form& owner, const char* choices)
        : list_field(owner, {1, 1, widest_entry(choices), entry_count(choices)}), choices(choices) {
        traits = trait::centered;
        is_menu = true;
    }

    int count() const override { return place.height; }
    field_text row_text(int index) const override { return field_text(list_entry_at(choices, index)); }

private:
    const char* choices;
};

} // namespace

std::string_view list_entry_at(std::string_view list, int index) {
    // `index` counts down on entries with text alone, so in "A,,B" index 1 is B. A negative index
    // never meets zero and ends with the used-up, empty list.
    while (!list.empty())
        if (const std::string_view entry = runtime::take_until(list, ','); !entry.empty() && index-- == 0)
            return entry;
    return list;
}

choice_field::choice_field(field_group& group, area place, integer_ref variable, const char* choices,
                           const char* prompt, forms::traits traits)
    : field(group, place, prompt, traits), choices(choices), variable(variable) {}

field_text choice_field::text() const {
    const std::string_view entry = list_entry_at(choices, variable.get());
    return field_text(entry.empty() ? unlisted : entry);
}

void choice_field::handle(form& /*owner*/, const event& input) {
    const int count = entry_count(choices);
    // With three entries, index 2 wraps to 0, and a stray 7 or -1 goes to 0 as well.
    const int chosen = variable.get();
    // From a value that is no entry, the first entry is the next.
    if (input.activates() && count > 0)
        return variable.set(chosen >= 0 && chosen < count ? (chosen + 1) % count : 0);
    // The first entry with the initial wins; a letter that fits none leaves the variable as it is.
    for (int index = 0; index < count; ++index)
        if (initial_of(list_entry_at(choices, index)) == runtime::to_upper(input.character()))
            return variable.set(index);
}

void pick_field::handle(form& owner, const event& /*input*/) {
    form pop_up(owner.pop_up_colors);
    pop_up.title = "Choose One";
    pick_list entries(pop_up, choices);
    pop_up.fit();
    // Entries 10 wide end at column 11 and would need 12, but the title needs 10 + 4, so the width
    // is 14 and the list moves to column 2.
    const int width = std::max(pop_up.width(), entries.place.right() + 1);
    entries.place.column = (width - entries.place.width) / 2;
    // Placed after `fit`, so the button's row is not in the size yet; `resize` adds it below.
    button cancel(pop_up, {entries.place.bottom() + 1, 0}, " CANCEL ", result::cancel);
    cancel.place.column = (width - cancel.place.width) / 2;
    pop_up.resize(width, cancel.place.bottom());
    entries.select(variable.get() < entries.count() ? variable.get() : 0);
    // A letter may end the form as `chosen` with the cursor on the button, so the result alone
    // does not prove that an entry was picked.
    if (pop_up.run() != result::cancel && pop_up.is_on(entries))
        variable.set(entries.selected());
}

} // namespace forms
