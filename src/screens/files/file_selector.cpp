#include "screens/files/file_selector.h"

#include "runtime/ascii.h"
#include "screens/dialog.h"
#include "screens/files/directory_field.h"
#include "screens/files/drives.h"

namespace screens {
namespace {

using forms::key;
using forms::trait;

constexpr forms::label labels[] = {
    {1, 0, "Wildcards  :"}, {2, 0, "Directory  :"},  {4, 0, "Filename   :"}, {5, 0, "Description:"},
    {7, 4, "Files:"},       {7, 19, "Directories:"}, forms::rule(18, 0, 35),
};

constexpr int button_row = 19;

class selector final : public dialog {
public:
    explicit selector(const file_request& request);

    core::name_list select();

private:
    bool intercept(const forms::event& input) override;
    bool may_leave(forms::field& current, result reason) override;

    bool take_directory_of_wildcards();
    void refill();
    void describe();
    void take_choice();
    bool full_name(std::string_view name, runtime::path& joined) const;
    core::name_list chosen_names() const;

    const file_request& request;
    runtime::path wildcards{request.wildcards};
    runtime::path listed_wildcards;
    runtime::path file_name;
    runtime::path described_name;
    core::description_text description;

    forms::text_field wild{*this, {1, 13, 22}, wildcards.buffer()};
    directory_field path{*this, {2, 13, 22}, request.directory};
    forms::text_field file{*this, {4, 13, 22}, file_name.buffer(), "", trait::upper_case};
    forms::caption desc{*this, {5, 13, 22}, description.c_str()};
    file_list files{*this, {8, 3}};
    directory_list directories{*this, {8, 18}};
    forms::button ok{*this, {button_row, request.special != nullptr ? 5 : 9}, "OK", result::ok};
    forms::button cancel{*this, {button_row, request.special != nullptr ? 12 : 20}, "CANCEL", result::cancel};
    forms::button special{*this, {button_row, 23}, request.special_label, result::special};
};

selector::selector(const file_request& request)
    : dialog(request.title, chapter::file_selector, labels, request.colors), request(request) {
    desc.set_color(colors.fields);
    if (request.max_names > 1)
        files.prompt = "Space selects, Alt-M marks/unmarks";
    special.protect(request.special == nullptr);
    go_to(file);
}

core::name_list selector::select() {
    // The form is up before a long directory is read.
    open();
    for (;;) {
        refill();
        switch (run()) {
        case result::cancel: return core::name_list(0);
        case result::ok: return chosen_names();
        case result::special: request.special(chosen_names()); break;
        case result::chosen: take_choice(); break;
        default: break;
        }
    }
}

bool selector::intercept(const forms::event& input) {
    if (!is_on(files) || (input.code != key::alt_m && input.code != key::alt_v))
        return false;
    if (input.code == key::alt_m && request.max_names > 1)
        files.mark_and_step(*this);
    else if (runtime::path name; request.view != nullptr && full_name(files.row_text(files.selected()), name))
        request.view(name);
    return true;
}

bool selector::may_leave(forms::field& current, result reason) {
    if (reason == result::cancel)
        return true;
    if (&current == &wild && !take_directory_of_wildcards())
        return false;
    if (runtime::path name; &current == &file && !place_typed_name(name, path.directory(), file_name))
        return false;
    refill();
    describe();
    return true;
}

/// A wildcard may name the directory to look in, which then becomes the one shown, so that the files are listed where
/// they are taken from. The wildcards keep only their names.
bool selector::take_directory_of_wildcards() {
    std::string_view place;
    for (std::string_view rest = wildcards, pattern; !(pattern = next_wildcard(rest)).empty();) {
        const std::string_view directory = runtime::directory_of(pattern);
        if (place.empty())
            place = directory;
        else if (!directory.empty() && !runtime::equal_ignoring_case(directory, place)) {
            error_message("The wildcards can name only one directory.");
            return false;
        }
    }
    if (place.empty())
        return true;
    if (!path.go_to(place)) {
        wild.resume_at_end();
        return false;
    }
    // Without their directories the wildcards are shorter, so they fit where they were.
    runtime::path names;
    for (std::string_view rest = wildcards, pattern; !(pattern = next_wildcard(rest)).empty();) {
        if (!names.empty())
            names.append(',');
        names.append(runtime::file_name_of(pattern));
    }
    wildcards = names;
    return true;
}

/// Reads again what a change of directory or wildcards has put out of date.
void selector::refill() {
    const bool has_moved = path.take_change();
    if (!has_moved && wildcards == listed_wildcards)
        return;
    listed_wildcards = wildcards;
    with_retries([&] {
        files.fill(path.directory(), wildcards);
        if (has_moved)
            directories.fill(path.directory());
        return true;
    });
}

void selector::describe() {
    if (file_name == described_name)
        return;
    described_name = file_name;
    description.clear();
    if (runtime::path name; !file_name.empty() && full_name(file_name, name))
        with_retries([&] { return request.describe(name.c_str(), description); });
}

void selector::take_choice() {
    if (is_on(files))
        file_name.assign(files.row_text(files.selected()));
    else if (is_on(directories) && path.follow(directories))
        file_name.clear();
    describe();
}

bool selector::full_name(std::string_view name, runtime::path& joined) const {
    return runtime::place_name(joined, path.directory(), name);
}

/// The marked files, or without any the one in the name field.
core::name_list selector::chosen_names() const {
    core::name_list names(request.max_names);
    bool has_memory = true;
    const auto add = [&](std::string_view name) {
        if (runtime::path joined; names.size() < request.max_names && full_name(name, joined))
            has_memory = has_memory && names.add(joined);
    };
    for (int index = 0; index < files.count(); ++index)
        if (files.is_marked(index))
            add(files.row_text(index));
    if (names.empty() && !file_name.empty())
        add(file_name);
    if (!has_memory)
        report_no_memory();
    return names;
}

} // namespace

core::name_list file_selector(const file_request& request) { return selector(request).select(); }

} // namespace screens
