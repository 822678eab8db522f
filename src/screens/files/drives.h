#pragma once

#include "runtime/path.h"

namespace screens {

bool with_retries(bool (*operation)(const void* context), const void* context);

/// Does some work with files. When a drive is not ready or holds no DOS disk, the user may have it done again from its
/// beginning. Answers what the work answers, or false when the user gave up.
template <typename Operation> bool with_retries(const Operation& operation) {
    return with_retries([](const void* context) { return (*static_cast<const Operation*>(context))(); }, &operation);
}

/// Replaces the text by the full name of the directory that it leads to; a bare drive leads to its current directory.
/// False when the drive cannot be read or the directory does not exist. The program's own current directory stays.
bool change_directory(runtime::path& directory);

} // namespace screens
