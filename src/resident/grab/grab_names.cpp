#include "resident/grab/grab_names.h"

#include "pc/file.h"
#include "records/settings.h"

#include <algorithm>

namespace resident {
namespace {

constexpr unsigned first_digit = 4;
constexpr unsigned last_digit = 7;
constexpr unsigned digits = last_digit - first_digit + 1;
constexpr unsigned grab_numbers = 10000;

/// The name that each `grab_kind` handed out last.
char grab_templates[][sizeof "GRAB0000.LVT"] = {"GRAB0000.LVT", "GRAB0000.PCX"};

/// After 9999 comes 0000.
void count_up(char* name) {
    for (unsigned digit = last_digit; digit >= first_digit && ++name[digit] > '9'; --digit)
        name[digit] = '0';
}

void count_down(char* name) {
    for (unsigned digit = last_digit; digit >= first_digit && --name[digit] < '0'; --digit)
        name[digit] = '9';
}

} // namespace

bool next_grab_name(grab_kind kind, runtime::path& name) {
    char* const candidate = grab_templates[unsigned(kind)];
    char last_handed_out[digits];
    std::copy_n(candidate + first_digit, digits, last_handed_out);
    const bool is_current_directory = Data.grab_dir[0] == '.' && Data.grab_dir[1] == '\0';
    const std::string_view directory = is_current_directory ? std::string_view() : Data.grab_dir;
    for (unsigned tried = 0; tried < grab_numbers; ++tried) {
        count_up(candidate);
        if (!runtime::join_path(name, directory, candidate))
            break;
        const pc::dos_error error = pc::file(name.c_str()).error();
        if (error == pc::dos_error::file_not_found)
            return true;
        if (error != pc::dos_error::none && error != pc::dos_error::access_denied)
            break;
    }
    std::copy_n(last_handed_out, digits, candidate + first_digit);
    return false;
}

void give_back_grab_name(grab_kind kind) { count_down(grab_templates[unsigned(kind)]); }

} // namespace resident
