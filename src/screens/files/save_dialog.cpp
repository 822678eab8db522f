/*
 * Runs the form that asks where to save a configuration file, and turns the typed directory and
 * name into one full path. The loop in ask() ends with a cancel or an accepted entry; a row chosen
 * in the directory list just changes the path and runs the form again. The list is refilled when
 * the path field reports a change, before a run or on leaving a field. The description field works
 * on the caller's buffer, the name field on a copy.
 */
#include "screens/files/save_dialog.h"

#include "core/config_file.h"
#include "core/file_names.h"
#include "pc/file.h"
#include "records/config_file.h"
#include "screens/dialog.h"
#include "screens/files/directory_field.h"
#include "screens/files/drives.h"

namespace screens {
namespace {

constexpr forms::label labels[] = {
    {1, 0, "Filename   :"},  {2, 0, "Directory  :"}, {3, 0, "Description:"},
    {5, 12, "Directories:"}, forms::rule(16, 0, 35),
};

class save_dialog final : public dialog {
public:
    save_dialog(const char* title, std::string_view directory, std::string_view name,
                core::description_text& description)
        : dialog(title, chapter::save_settings, labels), file_name(name), path(*this, {2, 13, 22}, directory),
          desc(*this, {3, 13, 22}, description.buffer()) {}

    std::optional<runtime::path> ask();

private:
    bool may_leave(forms::field& /*current*/, result /*reason*/) override {
        refill();
        return true;
    }

    void refill();
    bool accepts(runtime::path& target);

    // Stands before `file`, which takes its buffer: members are initialised in the order of
    // declaration.
    runtime::path file_name;

    forms::text_field file{*this, {1, 13, 22}, file_name.buffer()};
    directory_field path;
    forms::text_field desc;
    directory_list directories{*this, {6, 11}};
    forms::button ok{*this, {17, 9}, "OK", result::ok};
    forms::button cancel{*this, {17, 20}, "CANCEL", result::cancel};
};

std::optional<runtime::path> save_dialog::ask() {
    open();
    for (;;) {
        refill();
        const result reason = run();
        if (reason == result::cancel)
            return std::nullopt;
        if (runtime::path target; reason == result::ok && accepts(target))
            return target;
        if (reason == result::chosen && is_on(directories))
            path.follow(directories);
    }
}

void save_dialog::refill() {
    if (path.take_change())
        with_retries([&] {
            directories.fill(path.directory());
            return true;
        });
}

/// The name is completed as writing would complete it, so that the question is about the very file that is replaced.
bool save_dialog::accepts(runtime::path& target) {
    // A blank name is a valid entry and stands for the default one.
    const std::string_view name = file_name.empty() ? records::default_config_name : file_name.view();
    const bool fits = place_typed_name(target, path.directory(), name) &&
                      (core::add_default_ext(target, core::config_extension) || refuse_long_name(name));
    if (!fits)
        return false;
    bool exists = false;
    // The lambda gives true for a missing file too, so that absence is not taken for a failed
    // read. The answer itself travels through `exists`.
    const bool is_readable = with_retries([&] {
        exists = pc::file_exists(target.c_str());
        return true;
    });
    // A failed check counts as a refusal without a question. After a refusal ask() runs the form
    // again.
    return is_readable && (!exists || ask_yes_no("File already exists.\n\nOk to overwrite", answer::yes));
}

} // namespace

std::optional<runtime::path> save_file_dialog(const char* title, std::string_view directory, std::string_view name,
                                              core::description_text& description) {
    return save_dialog(title, directory, name, description).ask();
}

} // namespace screens
