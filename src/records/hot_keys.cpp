#include "records/hot_keys.h"

namespace records {
namespace {

using enum pc::scan_code;

/// A run of scan codes that the BIOS gives in place of another run.
struct shifted_run {
    pc::scan_code first;
    std::uint8_t length;
    pc::scan_code base;
};

constexpr shifted_run shifted_runs[] = {
    {shift_f1, 10, f1},     {ctrl_f1, 10, f1},          {alt_f1, 10, f1},
    {alt_1, 12, digit_1},   {ctrl_page_up, 1, page_up}, {ctrl_page_down, 1, page_down},
    {ctrl_home, 1, home},   {ctrl_end, 1, end},         {ctrl_left, 1, left},
    {ctrl_right, 1, right},
};

/// Alt with a keypad digit types the character of that number, and no scan code.
constexpr std::array keypad_digits{none, end, down, page_down, left, center, right, home, up, page_up};

} // namespace

pc::scan_code key_value_from_bios(pc::key key) {
    if (key.scan == none) {
        const std::uint8_t digit = key.character;
        return digit < keypad_digits.size() ? keypad_digits[digit] : none;
    }
    if (key.is_extended()) {
        for (const shifted_run& run : shifted_runs)
            if (const unsigned place = unsigned(key.scan) - unsigned(run.first); place < run.length)
                return pc::scan_code(unsigned(run.base) + place);
    }
    return key.scan;
}

pc::shift_state hot_key_shift_flags(pc::shift_state held) {
    using enum pc::shift_key;
    constexpr pc::shift_state either_shift{left_shift, right_shift};
    pc::shift_state flags = held.has_any(either_shift) ? either_shift : pc::shift_state{};
    flags.bits |= held.bits & pc::shift_state{ctrl, alt}.bits;
    return flags;
}

} // namespace records
