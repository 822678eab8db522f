/*
 * Looks for a watch item's string in its rectangle of the text page, and for the name it points
 * to. A quick two-character scan proposes cells, a full comparison confirms them, and the match or
 * the cursor then gives the cell where the name is sought. The name's place is kept in the item,
 * so extracting and highlighting need a successful search first.
 */
#include "resident/watch/key_text.h"

#include "resident/screen/screen_state.h"
#include "resident/watch/find_pair.h"
#include "resident/watch/screen_words.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace resident {
namespace {

using records::offset_option;
using records::watch_item;

constexpr std::uint8_t case_bit = 'a' - 'A';
constexpr unsigned cell_size = sizeof(pc::text_cell);
constexpr unsigned attribute_offset = offsetof(pc::text_cell, attribute);

bool ignores_case(const watch_item& item) { return !item.comp_options.none(); }

word_rules rules_of(const watch_item& item) {
    return {item.term_chars, item.skip_chars, item.key_options.has(records::key_option::begins_at_cell),
            item.key_options.has(records::key_option::ends_at_cell)};
}

/// The first character exactly, and enough of the second to rule most cells out.
wanted_pair beginning_of(const watch_item& item) {
    constexpr std::uint8_t any_character = 0xFF;
    const std::uint8_t first = item.string[0];
    // Only a letter gets the case bit: 'A' (0x41) becomes 0x61 and matches either case. '[' would
    // become '{', which is no small letter, so it is compared exactly.
    const std::uint8_t first_ignored = ignores_case(item) && runtime::is_lower(char(first | case_bit)) ? case_bit : 0;
    // Ignoring the case bit even in exact searches only lets extra cells through to the full
    // comparison. A one-character string accepts anything here.
    const std::uint8_t second_ignored = item.string_count > 1 ? case_bit : any_character;
    return {{std::uint8_t(first | first_ignored), first_ignored},
            {std::uint8_t(item.string[1] | second_ignored), second_ignored}};
}

/// The four signs behind the small letters fold with them.
unsigned folded(unsigned c) { return c >= 'a' && c <= '~' ? c - case_bit : c; }

/// For a cell that is known to hold the first character.
bool string_begins_at(pc::far_pointer cell, const watch_item& item) {
    // The scan has settled the first character, but the second is compared again because its case
    // bit was ignored.
    for (unsigned i = 1; i < item.string_count; ++i) {
        const unsigned shown = pc::peek8(cell + i * cell_size);
        const unsigned wanted = std::uint8_t(item.string[i]);
        if (shown != wanted && !(ignores_case(item) && folded(shown) == folded(wanted)))
            return false;
    }
    return item.trigger_attributes.accepts(pc::peek8(cell + attribute_offset));
}

/// A place above or left of the screen wraps, and so lies outside it too.
pc::cell_position name_cell(const watch_item& item, pc::cell_position match) {
    const auto options = item.offset_options;
    const int row = options.has(offset_option::cursor_row)   ? screen.cursor.row
                    : options.has(offset_option::screen_row) ? 0
                                                             : match.row;
    const int column = options.has(offset_option::cursor_column)   ? screen.cursor.column
                       : options.has(offset_option::screen_column) ? 0
                                                                   : match.column;
    return {std::uint8_t(column + item.key.x), std::uint8_t(row + item.key.y)};
}

bool locate_file_name(watch_item& item, pc::cell_position cell) {
    const word_rules rules = rules_of(item);
    const cell_run name = word_cells(cell, rules);
    // On failure the item keeps its earlier name fields, though `view_file` has been overwritten.
    if (!extract_word(name, rules))
        return false;
    item.key_found = name.offset;
    item.key_width = std::min<unsigned>(name.length, longest_name);
    item.key_rows = 1;
    return true;
}

} // namespace

// Out of line, so that the item is reached through one register.
[[gnu::noinline]] bool find_key_text(watch_item& item, pc::cell_position& located) {
    const int left = item.rect.left();
    if (left >= screen.columns)
        return false;
    const int right = std::min<int>(item.rect.right(), screen.columns - 1);
    // One past the last starting column: a right edge of 79 and 5 characters give 76, since the
    // last fit is 75 to 79. At least one column is tried, however narrow the rectangle.
    const int end = std::max(left, right - std::max(item.string_count - 1, 0)) + 1;
    const int bottom = std::min<int>(item.rect.bottom(), screen.rows - 1);
    const wanted_pair beginning = beginning_of(item);

    pc::far_pointer row_start = screen.address_of({0, item.rect.top()});
    for (int row = item.rect.top(); row <= bottom; ++row, row_start = row_start + screen.columns * cell_size) {
        for (int column = left; column < end; ++column) {
            // Without a match this adds all the remaining columns, which brings `column` to `end`.
            column += int(find_pair(row_start + column * cell_size, end - column, beginning));
            if (column == end || !string_begins_at(row_start + column * cell_size, item))
                continue;
            located = name_cell(item, {std::uint8_t(column), std::uint8_t(row)});
            // With no name at the expected cell, the search goes on one column further.
            if (!item.takes_name() || locate_file_name(item, located))
                return true;
        }
    }
    return false;
}

// The run is already fixed, so only the skip characters of the rules matter here.
void extract_name(const watch_item& item) { extract_word({item.key_found, item.key_width}, rules_of(item)); }

void highlight_name(const watch_item& item) {
    pc::far_pointer attribute = pc::far_at(screen.page_address.segment, item.key_found + attribute_offset);
    for (unsigned i = 0; i < item.key_width; ++i, attribute = attribute + cell_size)
        pc::poke8(attribute, item.key_attributes.change.applied_to(pc::peek8(attribute)));
}

} // namespace resident
