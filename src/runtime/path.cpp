#include "runtime/path.h"

namespace runtime {
namespace {

constexpr bool ends_directory(char c) { return c == '\\' || c == '/' || c == ':'; }

} // namespace

std::string_view directory_of(std::string_view full_name) {
    while (!full_name.empty() && !ends_directory(full_name.back()))
        full_name.remove_suffix(1);
    return full_name;
}

std::string_view file_name_of(std::string_view full_name) {
    full_name.remove_prefix(directory_of(full_name).size());
    return full_name;
}

std::string_view extension_of(std::string_view full_name) {
    std::string_view name = file_name_of(full_name);
    const std::size_t dot = name.rfind('.');
    name.remove_prefix(dot == std::string_view::npos ? name.size() : dot + 1);
    return name;
}

bool join_path(path& result, std::string_view directory, std::string_view name) {
    const bool needs_backslash = !directory.empty() && !ends_directory(directory.back());
    return result.assign(directory) && (!needs_backslash || result.append('\\')) && result.append(name);
}

} // namespace runtime
