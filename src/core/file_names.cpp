#include "core/file_names.h"

#include "core/messages.h"
#include "pc/directory.h"
#include "runtime/ascii.h"

#include <algorithm>
#include <optional>

namespace core {
namespace {

constexpr std::size_t longest_suffix = 3;

void expand(const char* specification, name_list& names, std::optional<suffix_kinds> kinds) {
    runtime::path directory(runtime::directory_of(specification));
    if (directory.empty() && !pc::current_directory(pc::current_drive(), directory))
        return;
    runtime::path name;
    for (pc::file_search search(specification, pc::file_attribute::read_only); search; search.next()) {
        const bool is_wanted = !kinds || suffix_kind_matches(search.name(), *kinds);
        if (is_wanted && runtime::join_path(name, directory, search.name()) && !names.add(name))
            return;
    }
}

} // namespace

bool has_extension(std::string_view name) { return runtime::contains(runtime::file_name_of(name), '.'); }

bool add_default_ext(runtime::path& name, std::string_view extension) {
    return has_extension(name) || (name.append('.') && name.append(extension));
}

bool take_path(runtime::path& result, std::string_view name, std::string_view extension) {
    const bool fits = result.assign(name) && (extension.empty() || add_default_ext(result, extension));
    if (!fits)
        error_message("Path too long: '%s'.\n", name);
    return fits;
}

bool has_suffix(std::string_view name, std::string_view letters) {
    const std::string_view suffix = runtime::extension_of(name);
    return !suffix.empty() &&
           runtime::equal_ignoring_case({suffix.data(), std::min(suffix.size(), longest_suffix)}, letters);
}

bool suffix_kind_matches(std::string_view name, suffix_kinds kinds) {
    for (const records::suffix_entry& entry : Data.suffixes())
        if (kinds.has(entry.suffix_kind) && has_suffix(name, entry.letters()))
            return true;
    return false;
}

void expand_wildcard(const char* specification, name_list& names) { expand(specification, names, std::nullopt); }

void expand_wildcard_by_kind(const char* specification, name_list& names, suffix_kinds kinds) {
    expand(specification, names, kinds);
}

bool has_every_name(const name_list& names, std::string_view specification) {
    if (names.is_short())
        print("Not enough memory for the names of all the files matching %s.\n", specification);
    return !names.is_short();
}

bool in_current_directory(runtime::path& result, std::string_view name) {
    runtime::path directory;
    return pc::current_directory(pc::current_drive(), directory) && runtime::join_path(result, directory, name);
}

} // namespace core
