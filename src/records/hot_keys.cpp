#include "records/hot_keys.h"

namespace records {
namespace {

using enum pc::scan_code;

constexpr pc::shift_state either_shift{pc::shift_key::left_shift, pc::shift_key::right_shift};
constexpr pc::shift_state ctrl{pc::shift_key::ctrl};
constexpr pc::shift_state alt{pc::shift_key::alt};
constexpr pc::shift_state ctrl_or_alt{pc::shift_key::ctrl, pc::shift_key::alt};

/// A run of scan codes that the BIOS gives in place of another run while Shift, Ctrl or Alt is held.
struct shifted_run {
    pc::scan_code first;
    std::uint8_t length;
    pc::scan_code base;
    pc::shift_state held;
};

constexpr shifted_run shifted_runs[] = {
    {shift_f1, 10, f1, either_shift}, {ctrl_f1, 10, f1, ctrl},          {alt_f1, 10, f1, alt},
    {alt_1, 12, digit_1, alt},        {ctrl_page_up, 1, page_up, ctrl}, {ctrl_page_down, 1, page_down, ctrl},
    {ctrl_home, 1, home, ctrl},       {ctrl_end, 1, end, ctrl},         {ctrl_left, 1, left, ctrl},
    {ctrl_right, 1, right, ctrl},     {alt_home, 13, home, alt},
};

const shifted_run* shifted_run_of(pc::key key) {
    if (key.is_extended())
        for (const shifted_run& run : shifted_runs)
            if (unsigned(key.scan) - unsigned(run.first) < run.length)
                return &run;
    return nullptr;
}

/// The enhanced functions tell the gray cursor keys by this character, and the keypad's Enter and slash by this scan
/// code; the settings know only the older keys that these double. With other keys the character is a letter in
/// several code pages.
constexpr std::uint8_t second_key_mark = 0xE0;

/// The codes of the gray cursor keys alone or with Shift, and the extended codes from that of Ctrl with Left on, among
/// them those of the gray cursor keys with Ctrl. No keyboard driver gives a letter with any of these.
constexpr bool is_cursor_key(pc::scan_code key) { return (key >= home && key <= del) || key >= ctrl_left; }

pc::key as_on_older_keyboard(pc::key key) {
    if (key.scan == pc::scan_code{second_key_mark})
        key.scan = key.character == '/' ? slash : enter;
    else if (std::uint8_t(key.character) == second_key_mark && is_cursor_key(key.scan))
        key.character = '\0';
    return key;
}

/// Ctrl with Backspace gives it.
constexpr std::uint8_t delete_character = 0x7F;

/// Alt with a keypad digit types the character of that number, and no scan code.
constexpr std::array keypad_digits{none, end, down, page_down, left, center, right, home, up, page_up};

} // namespace

hot_key_press key_value_from_bios(pc::key key, pc::shift_state held) {
    key = as_on_older_keyboard(key);
    const std::uint8_t character = key.character;
    // With Alt the BIOS gives no character but Space, and with Ctrl only control characters. Any other was made by a
    // keyboard driver, as the at sign of AltGr-Q on a German keyboard, and the key is the program's.
    if (held.has_any(ctrl_or_alt) && character > ' ' && character != delete_character)
        return {none, {}};
    // The key's code also shows what was held when it was pressed, for it may wait in the buffer until after its
    // Shift, Ctrl or Alt has been let go. Alt gives no character with the keys of the three rows of letters, and Ctrl
    // a control character with A to Z; on their other keys such a character can be a national letter.
    pc::scan_code base = key.scan;
    if (const shifted_run* run = shifted_run_of(key)) {
        base = pc::scan_code(unsigned(run->base) + unsigned(key.scan) - unsigned(run->first));
        held.bits |= run->held.bits;
    } else if (key.scan == none) { // Alt with keypad digits
        base = character < keypad_digits.size() ? keypad_digits[character] : none;
        held.bits |= alt.bits;
    } else if (character == '\0' && key.scan >= q && key.scan <= slash) {
        held.bits |= alt.bits;
    } else if (character < ' ' && pc::is_letter_key(key.scan)) {
        held.bits |= ctrl.bits;
    }
    pc::shift_state flags = held.has_any(either_shift) ? either_shift : pc::shift_state{};
    flags.bits |= held.bits & ctrl_or_alt.bits;
    return {base, flags};
}

} // namespace records
