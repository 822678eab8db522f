/*
 * Edits the directories for images, the directory for grabbed images and the file suffixes in one
 * dialog. load() splits the settings into list rows, the fields change only working copies, and
 * store_all() writes them back after OK. Checks run at two moments: may_leave() tests the part
 * that the cursor is leaving, and may_end() tests whatever differs from the settings. So load()
 * must succeed before the form runs, and store_all() counts on the checks having passed.
 */
#include "screens/settings/directory_paths.h"

#include "forms/list_editor.h"
#include "pc/directory.h"
#include "runtime/ascii.h"
#include "runtime/sorting.h"
#include "screens/dialog.h"
#include "screens/files/drives.h"

#include <algorithm>
#include <array>

namespace screens {
namespace {

using records::suffix_kind;

using path_list = decltype(Data.image_path);

constexpr int max_directories = 16;
constexpr int form_width = 42;
constexpr char list_prompt[] = "Gray + inserts, Gray - deletes";

constexpr forms::label labels[] = {
    {1, 1, "Configuration file name:"},
    {4, 1, "Directories in which images are stored:"},
    {9, 1, "Directory in which 'grabbed' images"},
    {10, 1, "should be placed:"},
    {12, 9, "Default file suffixes:"},
    forms::rule(17, 0, form_width),
};

// The order must match the names in the `kind` pick field at the end of the dialog: 0 is a text
// screen, 1 a PCX image, 2 a list of names.
constexpr std::array listed_kinds{suffix_kind::text_screen, suffix_kind::picture, suffix_kind::name_list};

struct suffix_row {
    runtime::fixed_text<4> letters;
    std::uint8_t kind = 1; ///< in `listed_kinds`; beyond them for a kind that the settings alone know

    bool operator==(const suffix_row&) const = default;
};

// An entry of another kind makes find() return the end, so its row gets kind 3, one past the list.
suffix_row row_of(const records::suffix_entry& entry) {
    return {runtime::fixed_text<4>(entry.letters()),
            std::uint8_t(std::ranges::find(listed_kinds, entry.suffix_kind) - listed_kinds.begin())};
}

void store(const suffix_row& row, records::suffix_entry& entry) {
    std::copy_n(row.letters.c_str(), entry.suffix_letters.size(), entry.suffix_letters.begin());
    // Kind 3 has no counterpart in `listed_kinds`, so the entry's kind is left alone.
    if (row.kind < listed_kinds.size())
        entry.suffix_kind = listed_kinds[row.kind];
}

bool exists(std::string_view directory) {
    return !directory.empty() && with_retries([&] { return pc::directory_exists(directory); });
}

/// Shows the error, for a check to end with.
template <typename... Arguments> bool refuse(runtime::pattern<Arguments...> text, const Arguments&... arguments) {
    error_message<Arguments...>(text, arguments...);
    return false;
}

class paths_dialog : public dialog {
public:
    paths_dialog() : dialog("Directory Paths", chapter::directory_paths, labels) {
        directories.help_chapter = chapter::picture_directories;
        suffixes.help_chapter = chapter::suffixes;
    }

    /// False when DOS has no memory for the lists.
    bool load() {
        bool has_room = directories && suffixes;
        std::string_view rest = Data.image_path;
        // Counting separators rather than stopping at an empty rest keeps blank parts: "C:\A;" has
        // one semicolon and gives two rows, the second blank, and an empty path gives one blank
        // row.
        for (int left = std::ranges::count(rest, ';') + 1; left > 0 && has_room; --left)
            has_room = directories.append(path_list(runtime::take_until(rest, ';')));
        for (const records::suffix_entry& entry : Data.suffixes())
            has_room = has_room && suffixes.append(row_of(entry));
        return has_room;
    }

    bool has_changes() { return directories_differ() || grab_differs() || suffixes_differ(); }

    void store_all() {
        // The result can go unused: a changed list has passed the same join in
        // check_directory_list(), and an unchanged one came from this very setting.
        join_path_list(Data.image_path);
        Data.grab_dir.assign(grab_dir);
        // Counting up from zero only for rows with letters packs the entries without gaps.
        Data.suffix_count = 0;
        for (int row = 0; row < std::min<int>(suffixes.row_count(), records::max_suffixes); ++row)
            if (forms::initial_of(suffixes[row].letters) != '\0')
                store(suffixes[row], Data.suffix[Data.suffix_count++]);
    }

private:
    /// False when the directories do not fit.
    bool join_path_list(path_list& joined) {
        joined.clear();
        for (int row = 0; row < directories.row_count(); ++row)
            if ((row > 0 && !joined.append(';')) || !joined.append(directories[row]))
                return false;
        return true;
    }

    bool grab_differs() const { return grab_dir.view() != Data.grab_dir.view(); }

    bool directories_differ() {
        path_list joined;
        // A list too long to join cannot equal the stored one, so it counts as changed and gets
        // checked. Comparing the joined text also makes a mere change of order count.
        return !join_path_list(joined) || joined != Data.image_path;
    }

    bool suffixes_differ() {
        // Unequal counts settle it at once, so the loop indexes Data.suffix only when every row
        // has a stored partner.
        bool differs = suffixes.row_count() != Data.suffix_count;
        for (int row = 0; row < suffixes.row_count() && !differs; ++row)
            differs = suffixes[row] != row_of(Data.suffix[row]);
        return differs;
    }

    /// One of the names sorted by their letters, so that a blank one is named first and twins stand together.
    static bool check_directory(std::span<const path_list> sorted, int index) {
        const path_list& directory = sorted[index];
        if (directory.empty())
            return refuse("Blank paths are not allowed.");
        if (index > 0 && sorted[index - 1] == directory)
            return refuse("Only one entry allowed for '%s'", directory);
        return exists(directory) || refuse("Directory '%s' does not exist", directory);
    }

    bool check_directory_list() {
        if (!has_entries(directories))
            return false;
        const int count = directories.row_count();
        // Has to come before the copying, since `names` has room for exactly `max_directories`.
        if (count > max_directories)
            return refuse("There can be at most %d directories.", max_directories);
        std::array<path_list, max_directories> names;
        for (int row = 0; row < count; ++row)
            names[row] = directories[row];
        const std::span sorted(names.data(), count);
        // Only the copies are sorted; the rows keep the user's order, which is the one that gets
        // stored. Sorting "C:\B", "C:\A", "C:\A" puts the twins at 0 and 1, where comparing
        // neighbours finds them.
        runtime::sort_stably<path_list>(
            sorted, [](const path_list& left, const path_list& right) { return left.view() < right.view(); });
        for (int index = 0; index < count; ++index)
            if (!check_directory(sorted, index))
                return false;
        path_list joined;
        return join_path_list(joined) ||
               refuse("The directories together can have at most %d characters.", path_list::capacity);
    }

    bool check_suffix_list() {
        for (int row = 0; row < suffixes.row_count(); ++row)
            if (suffixes[row].letters.empty())
                return refuse("Blank suffixes are not allowed");
        return has_entries(suffixes);
    }

    static bool has_entries(const forms::basic_list_editor& list) {
        return list.row_count() > 0 || refuse("This field must contain at least one entry!");
    }

    // Picks the check by the field's address; parts without one, such as the buttons, pass.
    bool check(const forms::field& part) {
        if (&part == &directories)
            return check_directory_list();
        if (&part == &suffixes)
            return check_suffix_list();
        if (&part != &grab || check_grab_directory())
            return true;
        // The text stays, so that a slip of the keys is mended rather than typed again.
        grab.resume_at_end();
        return false;
    }

    bool check_grab_directory() const {
        if (grab_dir.size() > Data.grab_dir.capacity)
            return refuse("The grab directory can have at most %d characters.", Data.grab_dir.capacity);
        return exists(grab_dir) || refuse("Grab directory does not exist");
    }

    /// Takes the cursor to a changed part that fails its check.
    bool is_sound(forms::field& part, bool is_changed) {
        if (!is_changed || check(part))
            return true;
        go_to(part);
        return false;
    }

    // CANCEL is not held up by a bad entry, since the entries are about to be dropped.
    bool may_leave(forms::field& current, result reason) override { return reason == result::cancel || check(current); }

    /// A part that the cursor left for CANCEL has had no check yet.
    bool may_end(result reason) override {
        // Unchanged parts are skipped, so a stored directory that has since vanished does not fail
        // here. The chain ends at the first part that fails, so the user sees one error with the
        // cursor on its part.
        return reason != result::ok || (is_sound(directories, directories_differ()) && is_sound(grab, grab_differs()) &&
                                        is_sound(suffixes, suffixes_differ()));
    }

    // Longer than the settings hold, so that a directory that does not fit is refused whole rather than cut.
    runtime::path grab_dir{Data.grab_dir.view()};

    // Members are built in this order, so each list must stand before the fields of its columns,
    // and `grab_dir` before the field that edits it. A column's field works on the buffer of the
    // list's `row`, not on storage of its own.
    forms::list_editor<path_list> directories{*this, {5, 1, 39, 3}, list_prompt};
    forms::text_field directory{directories, {0, 0, 39}, directories.row.buffer(), "", forms::trait::upper_case};
    forms::text_field grab{*this, {10, 19, 21}, grab_dir.buffer(), "e.g. C:\\PICS\\GRABBED", forms::trait::upper_case};
    forms::list_editor<suffix_row> suffixes{*this, {13, 12, 25, 4}, list_prompt};
    forms::text_field letters{suffixes, {0, 0, 3}, suffixes.row.letters.buffer(), "", forms::trait::upper_case};
    forms::pick_field kind{suffixes, {0, 6, 19}, suffixes.row.kind, "Grabbed Text Screen,PCX Image,List of Names"};
    forms::button ok{*this, {18, 12}, "OK", result::ok};
    forms::button cancel{*this, {18, 25}, "CANCEL", result::cancel};
    forms::caption config_file{*this, {2, 1, form_width - 2}, Data.config_path.c_str()};
};

} // namespace

void edit_directory_paths() {
    paths_dialog form;
    if (!form.load())
        return report_no_memory();
    // A CANCEL that the user takes back runs the same form again, with the entries as they were.
    for (;;) {
        const result reason = form.run();
        if (reason == result::ok)
            return form.store_all();
        if (reason == result::cancel && form.may_cancel(form.has_changes()))
            return;
    }
}

} // namespace screens
