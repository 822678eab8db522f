#pragma once

#include <string_view>

namespace pc {

/// Writes to standard output, which the user may have redirected. Each line feed becomes DOS's two-byte line end.
void print(std::string_view text);

} // namespace pc
