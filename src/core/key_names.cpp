#include "core/key_names.h"

#include "runtime/ascii.h"

namespace core {
namespace {

using pc::scan_code;
using pc::shift_key;

/// Keys with neighbouring scan codes, and what each types without and with Shift.
struct typing_row {
    scan_code first;
    std::string_view plain;
    std::string_view shifted;
};

constexpr scan_code backslash_key{0x2B};
constexpr scan_code gray_star_key{0x37};

constexpr typing_row typing_rows[] = {
    {scan_code::digit_1, "1234567890-=", "!@#$%^&*()_+"},
    {scan_code::q, "qwertyuiop[]", "QWERTYUIOP{}"},
    {scan_code::a, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {backslash_key, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

/// Keys with neighbouring scan codes, and their names.
struct named_row {
    scan_code first;
    std::string_view names;
};

constexpr named_row named_rows[] = {
    {scan_code::escape, "ESC"},
    {scan_code::backspace, "Backspace,TAB"},
    {scan_code::enter, "Enter"},
    {gray_star_key, "GreyStar"},
    {scan_code::space, "Space"},
    {scan_code::f1, "F1,F2,F3,F4,F5,F6,F7,F8,F9,F10"},
    {scan_code::home, "Home,Up,PgUp,GrayMinus,Left,Center,Right,GrayPlus,End,Down,PgDn,Ins,Del"},
};

/// Zero for a key that types nothing.
char typed_by(scan_code key, bool with_shift) {
    for (const typing_row& row : typing_rows)
        if (const unsigned place = unsigned(key) - unsigned(row.first); place < row.plain.size())
            return (with_shift ? row.shifted : row.plain)[place];
    return '\0';
}

std::string_view word_for(scan_code key) {
    for (const named_row& row : named_rows) {
        std::string_view names = row.names;
        for (auto code = unsigned(row.first); !names.empty(); ++code)
            if (const std::string_view name = runtime::take_until(names, ','); code == unsigned(key))
                return name;
    }
    return "";
}

} // namespace

key_text key_name(records::hot_key_entry key) {
    if (!key.is_assigned())
        return "Unassigned";
    const pc::shift_state held = key.shift_flags;
    const bool with_shift = held.has_any({shift_key::left_shift, shift_key::right_shift});
    const bool is_command = held.has_any({shift_key::ctrl, shift_key::alt});
    const char typed = typed_by(key.scan_code, with_shift);
    // A character shows by itself whether Shift is down, except for a letter after Ctrl or Alt: that is always a
    // capital.
    const bool shows_shift = typed != '\0' && !(is_command && runtime::is_upper(typed));
    key_text name;
    name.append(held.has(shift_key::alt) ? "Alt-" : "");
    name.append(with_shift && !shows_shift ? "Shift-" : "");
    name.append(held.has(shift_key::ctrl) ? "Ctrl-" : "");
    if (typed == '\0')
        name.append(word_for(key.scan_code));
    else
        name.append(is_command || held.has(shift_key::caps_lock) ? runtime::to_upper(typed) : typed);
    return name;
}

} // namespace core
