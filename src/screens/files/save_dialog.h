#pragma once

#include "core/descriptions.h"
#include "runtime/path.h"

#include <optional>
#include <string_view>

namespace screens {

/// Asks for the name, directory and description of a configuration file, and gives its full name unless the user
/// cancels. An empty directory is the current one.
std::optional<runtime::path> save_file_dialog(const char* title, std::string_view directory, std::string_view name,
                                              core::description_text& description);

} // namespace screens
