#pragma once

#include "records/text_screen.h"
#include "runtime/fixed_text.h"

#include <span>

// One line about a file. A describer answers false, with an empty text, when it cannot read the file.

namespace core {

using description_text = runtime::fixed_text<81>;

using describer = bool (*)(const char* name, description_text& text);

/// By the name's suffix: a picture's size and colours, a grabbed text screen's size, or a list's first names.
bool describe_by_kind(const char* name, description_text& text);

/// The file's first bytes, whatever their signature.
[[nodiscard]] bool describe_text_screen(const char* name, records::text_screen_header& header);

/// As much of a list of names as fits, with blanks for its line ends.
bool read_list_start(const char* name, std::span<char> text);

} // namespace core
