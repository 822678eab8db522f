/*
 * Finds the word around a text cell by walking left and right along its row, then copies its
 * characters from video memory into `view_file`. Both steps need the same rules, because skip
 * characters stay inside the run and are dropped only in the copy.
 */
#include "resident/watch/screen_words.h"

#include "records/settings.h"
#include "resident/screen/screen_state.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace resident {
namespace {

// Backslash, colon and dot are absent, so a path such as C:\PIC\A.PCX comes out whole.
constexpr word_rules viewer_rules{.terminators = ",()[]{}<>=!;/\"'", .skip_characters = ""};

bool continues_word(pc::cell_position cell, const word_rules& rules) {
    if (cell.column >= screen.columns || cell.row >= screen.rows)
        return false;
    const std::uint8_t c = pc::peek8(screen.address_of(cell));
    return runtime::contains(rules.skip_characters, char(c)) ||
           (c > ' ' && c <= '~' && !runtime::contains(rules.terminators, char(c)));
}

/// The last column of the word, going from one of its cells in steps of 1 or -1.
int scan_word_edge(pc::cell_position cell, int step, const word_rules& rules) {
    do
        cell.column += step;
    while (continues_word(cell, rules));
    // Stepping left from column 0 wraps to 255, which ends the walk; 255 + 1 cut to a byte gives 0
    // again.
    return std::uint8_t(cell.column - step);
}

} // namespace

cell_run word_cells(pc::cell_position cell, const word_rules& rules) {
    if (!continues_word(cell, rules))
        return {};
    const int first = rules.begins_at_cell ? cell.column : scan_word_edge(cell, -1, rules);
    const int last = rules.ends_at_cell ? cell.column : scan_word_edge(cell, 1, rules);
    return {screen.address_of({std::uint8_t(first), cell.row}).offset, std::uint16_t(last - first + 1)};
}

bool extract_word(cell_run cells, const word_rules& rules) {
    char* next = Data.view_file.buffer().data();
    const pc::far_pointer start = pc::far_at(screen.page_address.segment, cells.offset);
    // The limit counts cells, so skipped characters use it up too.
    for (unsigned i = 0; i < std::min<unsigned>(cells.length, longest_name); ++i) {
        const char c = char(pc::peek8(start + i * sizeof(pc::text_cell)));
        if (!runtime::contains(rules.skip_characters, c))
            *next++ = c;
    }
    *next = '\0';
    return !Data.view_file.empty();
}

bool take_word_at(pc::cell_position cell) {
    Data.view_layout.clear();
    return extract_word(screen.is_text() ? word_cells(cell, viewer_rules) : cell_run{}, viewer_rules);
}

} // namespace resident
