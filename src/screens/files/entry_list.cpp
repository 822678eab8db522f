#include "screens/files/entry_list.h"

#include "forms/form.h"
#include "pc/directory.h"
#include "runtime/ascii.h"
#include "screens/help_chapters.h"
#include "screens/messages.h"

#include <cstring>

namespace screens {
namespace {

using forms::key;

constexpr int name_width = 12;
constexpr int visible_rows = 8;

} // namespace

std::string_view next_wildcard(std::string_view& wildcards) {
    while (wildcards.starts_with(',') || wildcards.starts_with(' '))
        wildcards.remove_prefix(1);
    return runtime::take_until(wildcards, ',');
}

entry_list::entry_list(forms::form& owner, forms::area corner, const char* failure)
    : list_field(owner, {corner.row + 1, corner.column + 1, name_width, visible_rows}, forms::list_frame::box,
                 "Space key or mouse click to select") {
    if (entries.reserve(visible_rows))
        return;
    this->failure = failure;
    place = corner.sized(int(std::strlen(failure)));
}

entry_list::entry entry_list::at(int index) const {
    entry row;
    entries.read(index, &row);
    return row;
}

forms::field_text entry_list::row_text(int index) const { return forms::field_text(at(index).name.view()); }

void entry_list::paint(forms::pen ink, const forms::palette& colors, bool is_current) {
    if (failure != nullptr)
        ink.write(0, failure);
    else
        list_field::paint(ink, colors, is_current);
}

bool entry_list::intercept(forms::form& owner, const forms::event& input) {
    if (input.code == key::tab || input.code == key::shift_tab)
        return step(input.code == key::tab ? forms::direction::forward : forms::direction::backward);
    return list_field::intercept(owner, input);
}

void entry_list::clear() {
    entries.clear();
    select(0);
}

bool entry_list::add(std::string_view name) {
    if (failure != nullptr)
        return false;
    const entry row{runtime::fixed_text<13>(name), false};
    if (entries.insert(entries.size(), &row))
        return true;
    report_no_memory();
    return false;
}

/// Shell's method: it needs no second block, and is quick enough for thousands of names.
void entry_list::sort() {
    const int size = entries.size();
    for (int gap = size / 3 + 1;; gap = gap / 3 + 1) {
        for (int next = gap; next < size; ++next) {
            entry moved, before;
            entries.read(next, &moved);
            int hole = next;
            for (; hole >= gap; hole -= gap) {
                entries.read(hole - gap, &before);
                if (std::memcmp(&before.name, &moved.name, sizeof moved.name) <= 0)
                    break;
                entries.write(hole, &before);
            }
            if (hole != next)
                entries.write(hole, &moved);
        }
        if (gap == 1)
            return;
    }
}

void entry_list::toggle_mark(int index) {
    entry row = at(index);
    row.is_marked = !row.is_marked;
    entries.write(index, &row);
}

directory_list::directory_list(forms::form& owner, forms::area corner) : entry_list(owner, corner, "Prob w/dirsled") {
    help_chapter = chapter::directory_list;
}

void directory_list::fill(std::string_view directory) {
    clear();
    bool has_room = true;
    if (runtime::path everything; runtime::join_path(everything, directory, "*.*"))
        for (pc::file_search search(everything.c_str(), pc::file_attribute::directory); search && has_room;
             search.next())
            has_room = !search.is_directory() || search.name() == "." || add(search.name());
    sort();
    const auto letters = pc::drive_letters();
    for (const char letter : letters.view())
        has_room = has_room && add(runtime::formatted<6>("[-%c-]", runtime::to_upper(letter)));
}

bool directory_list::destination(std::string_view directory, runtime::path& target) const {
    const forms::field_text row = row_text(selected());
    if (row[0] != '[')
        return runtime::join_path(target, directory, row);
    target = runtime::formatted<sizeof target>("%c:", row[2]);
    return true;
}

file_list::file_list(forms::form& owner, forms::area corner) : entry_list(owner, corner, "Prob w/filesled") {
    help_chapter = chapter::file_list;
}

void file_list::fill(std::string_view directory, std::string_view wildcards) {
    clear();
    bool has_room = true;
    for (auto pattern = next_wildcard(wildcards); !pattern.empty(); pattern = next_wildcard(wildcards))
        if (runtime::path wanted; runtime::join_path(wanted, directory, pattern))
            for (pc::file_search search(wanted.c_str(), pc::file_attribute::read_only); search && has_room;
                 search.next())
                has_room = add(search.name());
    sort();
}

void file_list::mark_and_step(forms::form& owner) {
    toggle_mark(selected());
    if (!step(forms::direction::forward))
        owner.step(forms::direction::forward);
}

} // namespace screens
