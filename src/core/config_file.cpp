/*
 * Loads, saves and describes the settings file; a load replaces `Data` and `description`, and a
 * save writes them out. A load resolves the name, reads the whole file into a `file_contents`, and
 * copies that into `Data` only after every check has passed. A save writes a draft file first,
 * which then takes the old file's place by renaming. `load_config_or_defaults` ties the loading
 * together: it tries the default name, then the remembered path, and falls back on the built-in
 * settings.
 */
#include "core/config_file.h"

#include "core/defaults.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/resident_link.h"
#include "graphics/display.h"
#include "pc/directory.h"
#include "pc/file.h"
#include "records/config_file.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace core {
namespace {

using records::current_revision;
using records::description_block;

/// New settings are written under this name, beside the file that they replace once they are complete.
constexpr std::string_view draft_name = "LV$DRAFT.TMP";

/// What a file holds, read aside so that a bad file changes nothing.
struct file_contents {
    records::config_header header;
    description_block description;
    records::settings_body body;
};

description_text text_of(const description_block& block) {
    return description_text(std::string_view(block.text.data(), block.text.size()));
}

bool read_contents(const runtime::path& name, file_contents& contents) {
    using records::config_fault;
    const pc::file file(name.c_str());
    // A file that cannot be opened counts as unsound, so it gets the general message at the end.
    // `contents` may be half filled after a fault and is of use only when the answer is true.
    const config_fault fault =
        file ? records::read_config_file(file, contents.header, contents.description, contents.body, graphics::can_show)
             : config_fault::unsound;
    if (fault == config_fault::wrong_revision)
        error_message("Incorrect version config file!\nConfig file %s is stamped revision %d.\n"
                      "Lumivant expected revision %d.\nSettings NOT loaded.\n\n",
                      name, contents.header.revision, current_revision);
    else if (fault == config_fault::invalid)
        error_message("File '%s' is not a valid settings file.\nSettings NOT loaded.\n", name);
    else if (fault != config_fault::none)
        error_message("Error reading file '%s'.\n", name);
    return fault == config_fault::none;
}

bool is_bare(std::string_view name) { return runtime::directory_of(name).empty(); }

/// `tried` becomes the last name that was tried, and `full_name` the path to remember. The name has its extension.
bool find_config(const runtime::path& name, runtime::path& tried, runtime::path& full_name) {
    tried = full_name = name;
    if (!pc::file_exists(tried.c_str())) {
        // Only a bare name gets a second try: `MY.CFG` is looked for as given and then in
        // `Data.program_dir`, while `SUB\MY.CFG` is tried just once. After a failed second try
        // `tried` holds the joined path, which the error message then shows.
        if (!is_bare(tried) || !runtime::join_path(full_name, Data.program_dir, tried))
            return false;
        tried = full_name;
        if (!pc::file_exists(tried.c_str()))
            return false;
    }
    // Kept by its full name, the file is found again from any directory.
    pc::full_name_of_file(tried.c_str(), full_name);
    return true;
}

void announce_retrieval(const runtime::path& name) {
    if (description.empty())
        info_message("Settings retrieved from file:\n%s\n", name);
    else
        info_message("Settings retrieved from file:\n%s\n\nDescription:\n%s\n", name, description);
}

bool write_contents(pc::file& file) {
    // Zeros fill the space behind a short description, so no stray memory reaches the file.
    description_block block{.present = 1, .text = {}};
    std::ranges::copy(description.view(), block.text.begin());
    const bool written =
        file.write(records::config_header{Data.revision, sizeof block}) && file.write(block) && file.write(Data.body());
    // The close comes first in the condition, since `written && file.close()` would skip it after
    // a failed write; a failure on closing counts as a failed save too.
    return file.close() && written;
}

/// DOS may have shortened the name that it was given.
void report_saving(const runtime::path& target) {
    runtime::path written;
    pc::full_name_of_file(target.c_str(), written);
    info_message("Status saved to file '%s'.\n%s\n", written, description);
}

enum class write_result : std::uint8_t { written, not_created, not_written };

/// A name that opens as a device, to which the draft must never be renamed.
bool names_a_device(const runtime::path& name) {
    const pc::file old_file(name.c_str(), pc::file_mode::read);
    return !old_file && old_file.error() == pc::dos_error::access_denied;
}

write_result replace_file(const runtime::path& name) {
    if (names_a_device(name))
        return write_result::not_created;
    runtime::path draft;
    if (!runtime::join_path(draft, runtime::directory_of(name), draft_name))
        return write_result::not_created;
    pc::file file(draft.c_str(), pc::file_mode::create);
    if (!file)
        return write_result::not_created;
    const bool complete = write_contents(file);
    // The old file goes only once the draft is written and closed, and it has to go because DOS
    // does not rename onto an existing name. If it cannot be deleted, the rename fails, the draft
    // is removed and the old file stays.
    const bool old_file_gone = complete && pc::file_exists(name.c_str()) && pc::delete_file(name.c_str());
    if (complete && pc::rename_file(draft.c_str(), name.c_str()))
        return write_result::written;
    // Without the old file the draft is the only copy, so it stays.
    if (!old_file_gone)
        pc::delete_file(draft.c_str());
    // A complete draft that could not take the name is reported as not created, an incomplete one
    // as not written.
    return complete ? write_result::not_created : write_result::not_written;
}

/// `tried` becomes the last name that was tried, if any.
bool read_config(std::string_view name, runtime::path& tried) {
    // `name` may be a view of `Data.config_path` itself, as in `load_config_or_defaults`, so it is
    // copied here before that field is overwritten below.
    runtime::path asked_for;
    if (!take_path(asked_for, name, config_extension))
        return false;
    runtime::path full_name;
    if (!find_config(asked_for, tried, full_name)) {
        error_message("Error accessing file '%s'.\n", tried);
        return false;
    }
    file_contents contents{};
    if (!read_contents(tried, contents))
        return false;
    // Nothing from here on can turn the load into a failure, so settings, path, origin and
    // description change together or not at all.
    Data.revision = current_revision;
    Data.body() = contents.body;
    Data.config_path = full_name;
    Data.settings_origin = records::settings_origin::config_file;
    description = text_of(contents.description);
    if (screens_active())
        announce_retrieval(tried);
    return true;
}

/// Whether the path leads to another file than the one tried, which need be neither tried nor told of twice.
bool names_another_file(std::string_view path, const runtime::path& tried) {
    runtime::path asked_for;
    runtime::path first;
    runtime::path second;
    // A path that cannot be copied or resolved counts as another file, which costs at most one
    // needless attempt.
    return !asked_for.assign(path) || !pc::canonical_path(tried.c_str(), first) ||
           !pc::canonical_path(asked_for.c_str(), second) || !runtime::equal_ignoring_case(first, second);
}

} // namespace

bool read_config(std::string_view name) {
    runtime::path tried;
    return read_config(name, tried);
}

bool write_config(std::string_view name) {
    if (Data.revision == 0) {
        error_message("Write failure - data is not initialized!\n");
        return false;
    }
    runtime::path target;
    if (!take_path(target, name.empty() ? records::default_config_name : name, config_extension))
        return false;
    const write_result result = replace_file(target);
    if (result == write_result::not_created)
        error_message("Error creating file '%s'.\n", target);
    else if (result == write_result::not_written)
        error_message("Error writing file '%s'.\n", target);
    else if (!screens_active())
        report_saving(target);
    return result == write_result::written;
}

void load_config_or_defaults() {
    if (Data.revision != 0)
        return;
    runtime::path tried;
    // A failed `read_config` leaves `Data.config_path` alone, so the path remembered earlier is
    // still there for the second attempt. When it names the file that has just failed, the attempt
    // and its error message are not repeated.
    if (!read_config(records::default_config_name, tried) &&
        (!names_another_file(Data.config_path, tried) || !read_config(Data.config_path))) {
        print("\nBad or missing config file; using default settings.\n");
        ask_for_key("Press any key...");
        restore_defaults();
    }
    tsr_push_settings();
}

bool describe_config_file(const char* name, description_text& text) {
    text.clear();
    const pc::file file(name);
    if (!file)
        return false;
    records::config_header header;
    description_block block{};
    // Just the header and the description are asked for, so a true answer does not promise that
    // the settings behind them can be loaded.
    if (records::read_config_header(file, header, block) == records::config_fault::none) {
        text = text_of(block);
        return true;
    }
    text.assign("Not a LV config file");
    return false;
}

void set_config_path() {
    if (!Data.config_path.empty())
        return;
    const bool has_directory =
        Data.program_dir.empty() ? in_current_directory(Data.config_path, records::default_config_name)
                                 : runtime::join_path(Data.config_path, Data.program_dir, records::default_config_name);
    // Without a usable directory the bare default name is kept, which `find_config` can still look
    // for in both places.
    if (!has_directory)
        Data.config_path.assign(records::default_config_name);
}

void clear_paths() { Data.config_path.clear(); }

std::string_view config_dir() { return runtime::without_closing_backslash(runtime::directory_of(Data.config_path)); }

std::string_view config_name() { return runtime::file_name_of(Data.config_path); }

} // namespace core
