#pragma once

#include "pc/video.h"

namespace resident {

/// Puts the word that covers a cell of the text screen into `view_file`, and empties `view_layout`.
/// False when there is no word.
bool take_word_at(pc::cell_position cell);

} // namespace resident
