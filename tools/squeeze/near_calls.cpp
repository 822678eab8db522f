#include "passes.h"

#include <algorithm>

namespace lvsqueeze {
namespace {

/// A far frame has a 32-bit frame pointer and a far return address below the arguments; a near one half of each.
/// So the stack stays aligned as the compiler believes it to be.
constexpr int first_far_argument = 8;
constexpr int first_near_argument = 4;

bool is_in_frame(const operand& place) { return place.base.ends_with("bp") || place.index.ends_with("bp"); }

/// With an index, nothing tells a place among the arguments from one among the locals; nor does ESP.
bool hides_its_arguments(const instruction& line) {
    return std::ranges::any_of(line.operands, [](const operand& place) {
        const bool is_below_frame = place.number().value_or(0) < 0;
        const bool is_plain = place.index.empty() && place.number();
        return (is_in_frame(place) && !is_below_frame && !is_plain) || (place.base == "esp" && place.number() != 0);
    });
}

bool can_be_near(const function& each) {
    return !each.is_exposed && each.has_frame() && std::ranges::none_of(each.body, hides_its_arguments);
}

void narrow_frame(instruction& line) {
    static const std::map<std::string, std::string> near_forms{{"\tpushl %ebp", "pushw %bp"},
                                                               {"\tmovl %esp, %ebp", "movw %sp, %bp"},
                                                               {"\tpopl %ebp", "popw %bp"},
                                                               {"\tleave", "leavew"}};
    if (const auto found = near_forms.find(line.print()); found != near_forms.end())
        line = instruction::parse(found->second);
    else if (line.is_return())
        line.mnemonic = "retw";
    for (operand& place : line.operands)
        if (is_in_frame(place) && place.number() >= first_far_argument)
            place.text = std::to_string(*place.number() - first_far_argument + first_near_argument);
}

/// A function that calls others still pushes BP, to keep the stack aligned for them.
void drop_unused_frame(function& each) {
    const auto sets_frame = [](const instruction& line) { return line == instruction::parse("movw %sp, %bp"); };
    const auto keeps_frame = [](const instruction& line) {
        return line.operands.size() == 1 && line.operands[0].is_register("bp");
    };
    const auto uses_frame = [&](const instruction& line) {
        return line.mnemonic == "leavew" || (line.mentions("ebp") && !sets_frame(line) && !keeps_frame(line));
    };
    if (std::ranges::any_of(each.body, uses_frame))
        return;
    std::erase_if(each.body, sets_frame);
    if (std::ranges::none_of(each.body, &instruction::is_call))
        std::erase_if(each.body, keeps_frame);
}

} // namespace

void make_calls_near(program& whole) {
    std::vector<bool> is_near;
    std::ranges::transform(whole.functions, std::back_inserter(is_near), can_be_near);

    for (std::size_t index = 0; index < whole.functions.size(); ++index) {
        function& each = whole.functions[index];
        for (instruction& line : each.body)
            if (const auto callee = line.is_call() ? whole.callee(line) : std::nullopt; callee && is_near[*callee])
                line.mnemonic = "callw";
        if (is_near[index]) {
            std::ranges::for_each(each.body, narrow_frame);
            drop_unused_frame(each);
        }
    }
}

} // namespace lvsqueeze
