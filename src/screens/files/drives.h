#pragma once

#include "runtime/path.h"

namespace screens {

/// How work with files ended: the user may have given it up at a drive that is not ready or holds no DOS disk.
enum class work_end : std::uint8_t { succeeded, failed, given_up };

work_end retried(bool (*operation)(const void* context), const void* context);

/// Does some work with files. When a drive is not ready or holds no DOS disk, the user may have it done again from its
/// beginning.
template <typename Operation> work_end retried(const Operation& operation) {
    return retried([](const void* context) { return (*static_cast<const Operation*>(context))(); }, &operation);
}

/// The same, answering what the work answers, or false when the user gave up.
template <typename Operation> bool with_retries(const Operation& operation) {
    return retried(operation) == work_end::succeeded;
}

/// Tells the user that a name of his is too long for a path, once placed or completed. False, for a check to end with.
bool refuse_long_name(std::string_view name);

/// Where a name that the user typed leads from the directory shown, as `runtime::place_name` has it. False, once the
/// user has been told, when that is too long for a path.
[[nodiscard]] bool place_typed_name(runtime::path& result, std::string_view directory, std::string_view name);

/// Replaces the text by the full name of the directory that it leads to; a bare drive leads to its current directory.
/// False when the drive cannot be read or the directory does not exist, which the user is told unless he has declined
/// to try the drive again. The program's own current directory stays.
bool change_directory(runtime::path& directory);

} // namespace screens
