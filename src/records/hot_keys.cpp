#include "records/hot_keys.h"

namespace records {
namespace {

using enum pc::scan_code;

constexpr pc::shift_state either_shift{pc::shift_key::left_shift, pc::shift_key::right_shift};
constexpr pc::shift_state ctrl{pc::shift_key::ctrl};
constexpr pc::shift_state alt{pc::shift_key::alt};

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
    {ctrl_right, 1, right, ctrl},
};

const shifted_run* shifted_run_of(pc::key key) {
    if (key.is_extended())
        for (const shifted_run& run : shifted_runs)
            if (unsigned(key.scan) - unsigned(run.first) < run.length)
                return &run;
    return nullptr;
}

/// What the key's code itself shows to have been held: a letter key gives no character with Alt, and a control
/// character with Ctrl.
pc::shift_state shift_keys_shown_by(pc::key key) {
    constexpr char first_printable = ' ';
    if (const shifted_run* run = shifted_run_of(key))
        return run->held;
    if (!pc::is_letter_key(key.scan))
        return {};
    if (key.is_extended())
        return alt;
    return key.character < first_printable ? ctrl : pc::shift_state{};
}

/// Alt with a keypad digit types the character of that number, and no scan code.
constexpr std::array keypad_digits{none, end, down, page_down, left, center, right, home, up, page_up};

} // namespace

pc::scan_code key_value_from_bios(pc::key key) {
    if (key.scan == none) {
        const std::uint8_t digit = key.character;
        return digit < keypad_digits.size() ? keypad_digits[digit] : none;
    }
    if (const shifted_run* run = shifted_run_of(key))
        return pc::scan_code(unsigned(run->base) + unsigned(key.scan) - unsigned(run->first));
    return key.scan;
}

pc::shift_state hot_key_shift_flags(pc::key key, pc::shift_state held) {
    // A key may wait in the buffer until after its Shift, Ctrl or Alt has been let go.
    held.bits |= shift_keys_shown_by(key).bits;
    pc::shift_state flags = held.has_any(either_shift) ? either_shift : pc::shift_state{};
    flags.bits |= held.bits & (ctrl.bits | alt.bits);
    return flags;
}

} // namespace records
