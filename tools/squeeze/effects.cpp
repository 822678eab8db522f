/*
 * Works out which upper register halves and flags an instruction depends on or disturbs, and
 * rewrites instructions to 16 bits. effects_of first asks implicit_effects about instructions with
 * hidden operands or names of their own, then looks up the stem in a table that regular_effects
 * applies to the named operands. Whatever neither knows keeps the most cautious answer. Registers
 * that form addresses are added at the end, whichever way the answer was found.
 */
#include "effects.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace lvsqueeze {
namespace {

/// What an instruction does with its last operand; it reads all others.
enum class destination { read, written, modified };
// `replaced` means that no old flag survives. `changed` promises less: inc leaves carry alone, and
// a shift by zero leaves all flags as they were, so the old flags may still matter afterwards.
enum class flag_use { none, replaced, changed, read_and_changed };

struct behaviour {
    destination last;
    flag_use flags;
};

/// By the mnemonic without its size letter.
const std::map<std::string_view, behaviour> behaviours = [] {
    std::map<std::string_view, behaviour> table;
    const auto add = [&](behaviour shared, std::initializer_list<std::string_view> stems) {
        for (const std::string_view stem : stems)
            table[stem] = shared;
    };
    // The size letter is cut from the end, so movsbl is found here as "movsb", while the string
    // instruction movsb is found below as "movs".
    add({destination::written, flag_use::none}, {"mov", "movzb", "movzw", "movsb", "movsw", "lea", "pop", "in"});
    add({destination::modified, flag_use::none}, {"not"});
    add({destination::read, flag_use::none}, {"push", "out", "movs", "rep movs", "leave"});
    add({destination::read, flag_use::replaced}, {"cmp", "test"});
    add({destination::read, flag_use::changed}, {"bt"});
    add({destination::modified, flag_use::replaced}, {"add", "sub", "and", "or", "xor", "neg"});
    add({destination::modified, flag_use::changed}, {"inc", "dec", "sal", "shl", "shr", "sar", "rol", "ror", "imul"});
    add({destination::modified, flag_use::read_and_changed}, {"adc", "sbb"});
    return table;
}();

state flags_tested_by(std::string_view condition) {
    // These conditions look at zero and carry alone. Any other condition, such as "l" or "g",
    // counts as testing all flags.
    static const std::set<std::string_view> without_sign{"e", "ne", "a", "na", "b", "nb", "ae", "be", "nbe", "c", "nc"};
    return without_sign.contains(condition) ? other_flags : all_flags;
}

/// Instructions that use registers which they do not name.
std::optional<effects> implicit_effects(const instruction& line, std::string_view stem) {
    const bool is_wide = line.mnemonic.ends_with('l');
    const state eax = half_of("eax");
    const state edx = half_of("edx");
    // cbtw only widens AL to AX, so it touches no upper half.
    if (line.is_label() || line.mnemonic == "jmp" || line.mnemonic == "leave" || line.mnemonic == "cbtw")
        return effects{};
    if (line.is_jump() || line.mnemonic.starts_with("set"))
        return effects{.reads = flags_tested_by(line.mnemonic.substr(line.is_jump() ? 1 : 3))};
    // Copies the sign of EAX, which is in its upper half, all over EDX.
    if (line.mnemonic == "cltd")
        return effects{eax, edx, edx};
    // Widens AX to EAX: the old upper half is overwritten without being read.
    if (line.mnemonic == "cwtl")
        return effects{0, eax, eax};
    if (stem == "stos" || stem == "rep stos")
        return effects{.reads = is_wide ? eax : 0};
    // The one-operand imul must be caught here, before the table treats it as the kind that names
    // its destination. Narrow forms work on lower halves only, though they still disturb the
    // flags.
    if (stem == "div" || stem == "idiv" || stem == "mul" || (stem == "imul" && line.operands.size() == 1)) {
        const state pair = is_wide ? eax | edx : 0;
        return effects{pair | half_of(line.operands[0].text), 0, pair | all_flags};
    }
    return std::nullopt;
}

effects regular_effects(const instruction& line, behaviour known) {
    // The result is zero whatever the register held, so its old value does not count as read.
    const bool clears_register = line.mnemonic == "xorl" && line.operands[0] == line.operands[1];
    // With three operands, as in imull $5, %eax, %edx, the last one is only written.
    if (clears_register || line.operands.size() == 3)
        known.last = destination::written;

    effects found;
    for (const operand& each : line.operands) {
        const state half = each.is_register() ? half_of(each.text) : 0;
        // Compares addresses, not values, so that in addl %eax, %eax the first operand still
        // counts as a source. The loop must therefore go by reference.
        const destination use = &each == &line.operands.back() ? known.last : destination::read;
        found.reads |= use != destination::written && !clears_register ? half : 0;
        found.replaces |= use != destination::read ? half : 0;
    }
    found.reads |= known.flags == flag_use::read_and_changed ? all_flags : 0;
    found.replaces |= known.flags == flag_use::replaced ? all_flags : 0;
    found.may_change = found.replaces | (known.flags != flag_use::none ? all_flags : 0);
    return found;
}

} // namespace

// The position in the list is the bit number and must agree with the sets in the header: ecx gives
// 1 << 2, esi 1 << 4. Names such as "ax" or "ebp" give the empty set, so 16-bit operands leave the
// upper halves out of account.
state half_of(std::string_view name) {
    constexpr std::array<std::string_view, 6> names{"eax", "edx", "ecx", "ebx", "esi", "edi"};
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? 0 : 1U << (found - names.begin());
}

effects effects_of(const instruction& line) {
    const std::string_view stem(line.mnemonic.data(), line.mnemonic.size() - 1);
    // Assumes the worst unless one of the two lookups below knows better.
    effects found{all_halves | all_flags, 0, all_halves | all_flags};
    if (const auto implicit = implicit_effects(line, stem))
        found = *implicit;
    else if (const auto known = behaviours.find(stem); known != behaviours.end())
        found = regular_effects(line, known->second);

    for (const operand& each : line.operands) {
        const state address = half_of(each.base) | half_of(each.index);
        found.reads |= address;
        // lea only calculates an address, so its registers are read without taking part in a
        // memory access.
        found.addresses_by |= stem == "lea" ? 0 : address;
    }
    return found;
}

instruction narrowed(const instruction& line) {
    instruction twin = line;
    twin.mnemonic.back() = 'w';
    // Once the target is 16 bits wide there is nothing left to extend: movzwl turns into movzww,
    // which is a plain movw.
    if (twin.mnemonic == "movzww" || twin.mnemonic == "movsww")
        twin.mnemonic = "movw";
    for (operand& each : twin.operands) {
        if (each.is_register())
            each.text = lower_half(each.text);
        else if (each.is_immediate() && each.number())
            each = operand::of_number(std::int16_t(*each.number()));
    }
    return twin;
}

} // namespace lvsqueeze
