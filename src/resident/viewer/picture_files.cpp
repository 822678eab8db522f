/*
 * Finds the file that a name stands for and tells its kind. find_picture_file builds one candidate
 * path after another in full_name and has classify_picture_name test it, which falls back on the
 * default suffixes when the file name has no dot. full_name is the path of the file only if a kind
 * comes back.
 */
#include "resident/viewer/picture_files.h"

#include "pc/file.h"
#include "runtime/ascii.h"

namespace resident::viewer {
namespace {

using records::suffix_entry;

file_kind add_default_suffix(runtime::path& full_name) {
    const std::size_t length = full_name.size();
    for (const suffix_entry& suffix : Data.suffixes()) {
        if (full_name.append('.') && full_name.append(suffix.letters()) && pc::file_exists(full_name.c_str()))
            return suffix.suffix_kind;
        // Also takes off a dot whose suffix did not fit, so that the next try starts from the bare
        // name.
        full_name.truncate(length);
    }
    return std::nullopt;
}

} // namespace

file_kind classify_picture_name(runtime::path& full_name) {
    if (!runtime::contains(runtime::file_name_of(full_name), '.'))
        return add_default_suffix(full_name);
    if (!pc::file_exists(full_name.c_str()))
        return std::nullopt;
    const suffix_entry* suffix = Data.suffix_of(full_name);
    return suffix ? suffix->suffix_kind : records::suffix_kind::picture;
}

file_kind find_picture_file(const runtime::path& name, runtime::path& full_name) {
    if (runtime::names_its_place(name.c_str())) {
        full_name.assign(name.c_str());
        return classify_picture_name(full_name);
    }
    std::string_view directories = Data.image_path;
    for (bool more = true; more;) {
        // Asked before take_until shortens the list, so the last directory still gets its turn. An
        // empty path gives one round, in the root.
        more = runtime::contains(directories, ';');
        const std::string_view directory = runtime::take_until(directories, ';');
        if (runtime::join_path(full_name, directory.empty() ? "\\" : directory, name))
            if (const file_kind kind = classify_picture_name(full_name))
                return kind;
    }
    return std::nullopt;
}

} // namespace resident::viewer
