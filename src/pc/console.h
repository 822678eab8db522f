#pragma once

#include <string_view>

namespace pc {

/// Writes to standard output, which the user may have redirected. Each line feed becomes DOS's two-byte line end.
void print(std::string_view text);

/// True when standard output goes anywhere but to the screen.
bool output_is_redirected();

/// Writes at the cursor without entering DOS proper, whatever has been redirected.
void put_on_screen(char character);

} // namespace pc
