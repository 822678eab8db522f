#pragma once

#include "pc/video.h"

#include <cstdint>
#include <string_view>

namespace resident {

constexpr unsigned longest_name = 63;

/// Blanks, control codes and all beyond ASCII end a word too.
struct word_rules {
    std::string_view terminators;
    std::string_view skip_characters; ///< neither end a word nor belong to it
    bool begins_at_cell = false;
    bool ends_at_cell = false;
};

/// Neighbouring cells in video memory.
struct cell_run {
    std::uint16_t offset;
    std::uint16_t length;
};

/// The cells of the word that covers one; none when that cell ends words.
cell_run word_cells(pc::cell_position cell, const word_rules& rules);

/// Puts the first `longest_name` cells into `view_file`. False when there are none but skip characters.
bool extract_word(cell_run cells, const word_rules& rules);

/// Puts the word that covers a cell of the text screen into `view_file`, and empties `view_layout`.
/// False when there is no word.
bool take_word_at(pc::cell_position cell);

} // namespace resident
