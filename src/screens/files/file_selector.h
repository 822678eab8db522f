#pragma once

#include "core/descriptions.h"
#include "core/name_list.h"
#include "screens/palettes.h"

#include <string_view>

namespace screens {

struct file_request {
    const char* title;
    std::string_view directory; ///< to start in; empty for the current one
    std::string_view wildcards; ///< separated by commas
    core::describer describe;
    unsigned max_names = 1; ///< with more than one, Alt-M marks files
    panel colors = panel::first;

    /// With the next, a further button, which acts on the names that OK would give.
    const char* special_label = "";
    void (*special)(const core::name_list& names) = nullptr;

    /// What Alt-V does with the file under the cursor.
    void (*view)(std::string_view name) = nullptr;
};

/// Lets the user choose files, and gives their full names: none after a cancel.
core::name_list file_selector(const file_request& request);

} // namespace screens
