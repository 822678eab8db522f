#include "resident/grab/grab_names.h"

#include "pc/file.h"
#include "records/settings.h"

namespace resident {
namespace {

constexpr unsigned first_digit = 4;
constexpr unsigned last_digit = 7;

/// The name that each `grab_kind` handed out last.
char grab_templates[][sizeof "GRAB0000.LVT"] = {"GRAB0000.LVT", "GRAB0000.PCX"};

/// False when the number runs over, and so starts again.
bool count_up(char* name) {
    for (unsigned digit = last_digit; digit >= first_digit; --digit) {
        if (++name[digit] <= '9')
            return true;
        name[digit] = '0';
    }
    return false;
}

void count_down(char* name) {
    for (unsigned digit = last_digit; digit >= first_digit; --digit) {
        if (--name[digit] >= '0')
            return;
        name[digit] = '9';
    }
}

} // namespace

bool next_grab_name(grab_kind kind, runtime::path& name) {
    char* const candidate = grab_templates[unsigned(kind)];
    const bool is_current_directory = Data.grab_dir[0] == '.' && Data.grab_dir[1] == '\0';
    const std::string_view directory = is_current_directory ? std::string_view() : Data.grab_dir;
    while (count_up(candidate) && runtime::join_path(name, directory, candidate)) {
        const pc::dos_error error = pc::file(name.c_str()).error();
        if (error != pc::dos_error::none && error != pc::dos_error::access_denied)
            return error == pc::dos_error::file_not_found;
    }
    return false;
}

void give_back_grab_name(grab_kind kind) { count_down(grab_templates[unsigned(kind)]); }

} // namespace resident
