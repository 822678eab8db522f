#include "liveness.h"
#include "passes.h"

#include <utility>

namespace lvsqueeze {
namespace {

bool is_16_bit_base(const std::string& name) { return name == "ebx" || name == "ebp"; }
bool is_16_bit_index(const std::string& name) { return name == "esi" || name == "edi"; }

void narrow_address(operand& place) {
    operand narrow = place;
    if (is_16_bit_index(narrow.base) && is_16_bit_base(narrow.index))
        std::swap(narrow.base, narrow.index);
    const bool can_be_encoded = narrow.index.empty() ? is_16_bit_base(narrow.base) || is_16_bit_index(narrow.base)
                                                     : is_16_bit_base(narrow.base) && is_16_bit_index(narrow.index);
    if (!can_be_encoded || !narrow.scale.empty())
        return;
    narrow.base = lower_half(narrow.base);
    narrow.index = lower_half(narrow.index);
    if (narrow.number().value_or(0) != 0)
        narrow.text = std::to_string(std::int16_t(*narrow.number()));
    place = narrow;
}

/// The compiler uses LEA for any sum, so only the address of a local is known to be an address.
bool may_be_mere_sum(const instruction& line) {
    return line.mnemonic == "leal" && (line.operands[0].base != "ebp" || !line.operands[0].index.empty());
}

} // namespace

void narrow_addresses(program& whole) {
    for (function& each : whole.functions)
        for (instruction& line : each.body)
            if (!may_be_mere_sum(line))
                for (operand& place : line.operands)
                    narrow_address(place);
}

void narrow_unread_halves(program& whole) {
    const auto live = live_after_each(whole);
    for (std::size_t index = 0; index < whole.functions.size(); ++index) {
        std::vector<instruction>& body = whole.functions[index].body;
        for (std::size_t at = 0; at < body.size(); ++at)
            if (needs_lower_halves_only(body[at], live[index][at]))
                body[at] = narrowed(body[at]);
    }
    narrow_addresses(whole);
}

} // namespace lvsqueeze
