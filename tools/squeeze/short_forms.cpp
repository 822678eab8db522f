#include "liveness.h"
#include "passes.h"

namespace lvsqueeze {
namespace {

std::vector<instruction> shortest_constant_move(const instruction& line, bool flags_are_free) {
    const operand& target = line.operands[1];
    const std::string width(1, line.mnemonic.back());
    const std::int64_t value = *line.operands[0].number();
    if (flags_are_free && value == 0 && target.is_register())
        return {{"xor" + width, {target, target}}};
    if (flags_are_free && (value == 0 || value == -1) && target.segment.empty())
        return {{(value == 0 ? "and" : "or") + width, line.operands}};
    if (width == "l" && value >= -128 && value < 128 && target.base != "esp")
        return {{"pushl", {line.operands[0]}}, {"popl", {target}}};
    return {line};
}

std::vector<instruction> shortest_form(const program& whole, const instruction& line, bool flags_are_free) {
    const std::string& name = line.mnemonic;
    if (name == "movw" && line.operands[0] == line.operands[1])
        return {};
    if ((name == "movl" || name == "movw") && line.operands[0].is_immediate() && line.operands[0].number())
        return shortest_constant_move(line, flags_are_free);
    if (name == "pushl" && line.operands[0].is_immediate() && whole.is_data_address(line.operands[0]))
        return {{"pushw", {operand::of_number(0)}}, {"pushw", line.operands}};
    if (name == "andl" && flags_are_free && line.operands[0] == operand::of_number(0xFFFF) &&
        line.operands[1].is_register())
        return {{"movzwl", {operand::of_register(lower_half(line.operands[1].text)), line.operands[1]}}};
    return {line};
}

} // namespace

void choose_short_forms(program& whole) {
    const auto live = live_after_each(whole);
    for (std::size_t index = 0; index < whole.functions.size(); ++index) {
        std::vector<instruction>& body = whole.functions[index].body;
        std::vector<instruction> shorter;
        for (std::size_t at = 0; at < body.size(); ++at)
            for (instruction& line : shortest_form(whole, body[at], (live[index][at] & all_flags) == 0))
                shorter.push_back(std::move(line));
        body = std::move(shorter);
    }
}

} // namespace lvsqueeze
