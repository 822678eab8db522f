#include "runtime/path.h"

namespace runtime {
namespace {

[[gnu::noinline]] bool ends_directory(char c) { return c == '\\' || c == '/' || c == ':'; }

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

std::string_view without_closing_backslash(std::string_view directory) {
    const bool is_root = directory.size() == 1 || directory.ends_with(":\\");
    if (!is_root && directory.ends_with('\\'))
        directory.remove_suffix(1);
    return directory;
}

std::string_view extension_of(std::string_view full_name) {
    for (const char* at = full_name.end(); at != full_name.begin() && !ends_directory(at[-1]); --at)
        if (at[-1] == '.')
            return {at, full_name.end()};
    return {};
}

bool names_its_place(const char* name) { return name[0] == '\\' || name[0] == '.' || name[1] == ':'; }

bool join_path(path& result, std::string_view directory, std::string_view name) {
    const bool needs_backslash = !directory.empty() && !ends_directory(directory.back());
    return result.assign(directory) && (!needs_backslash || result.append('\\')) && result.append(name);
}

bool place_name(path& result, std::string_view directory, std::string_view name) {
    const auto has_drive = [](std::string_view text) { return text.size() >= 2 && text[1] == ':'; };
    if (has_drive(name))
        return result.assign(name);
    if (name.starts_with('\\') || name.starts_with('/'))
        return result.assign(has_drive(directory) ? directory.substr(0, 2) : "") && result.append(name);
    return join_path(result, directory, name);
}

} // namespace runtime
