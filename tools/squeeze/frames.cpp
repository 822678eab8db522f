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

/// Whether the function reads an argument from the stack, where the compiler passes all beyond the third.
bool reads_stack_arguments(const function& each) {
    return std::ranges::any_of(each.body, [](const instruction& line) {
        return std::ranges::any_of(line.operands, [](const operand& place) {
            return is_in_frame(place) && place.number().value_or(0) >= first_far_argument;
        });
    });
}

bool can_be_near(const function& each) {
    const auto needs_frame = [](const instruction& line) {
        return line.is_call() || line.mentions("ebp") || line.mentions("esp");
    };
    if (each.is_exposed)
        return false;
    return each.has_frame() ? std::ranges::none_of(each.body, hides_its_arguments)
                            : std::ranges::none_of(each.body, needs_frame);
}

instruction code(std::string_view source) { return instruction::parse(source); }

void make_near(function& each) {
    std::ranges::replace(each.body, code("pushl %ebp"), code("pushw %bp"));
    std::ranges::replace(each.body, code("popl %ebp"), code("popw %bp"));
    std::ranges::replace(each.body, code("leave"), code("leavew"));
    std::ranges::replace(each.body, code("ret"), code("retw"));
    for (instruction& line : each.body)
        for (operand& place : line.operands)
            if (is_in_frame(place) && place.number() >= first_far_argument)
                place.text = std::to_string(*place.number() - first_far_argument + first_near_argument);
}

/// A near function that calls others still pushes BP, to keep the stack aligned for them.
void shrink_frame(function& each, bool is_near) {
    const instruction set_up = code("movw %sp, %bp");
    std::ranges::replace(each.body, code("movl %esp, %ebp"), set_up);
    const auto saves_frame = [](const instruction& line) {
        return line.operands.size() == 1 && line.operands[0].is_register() && line.mentions("ebp");
    };
    const auto uses_frame = [&](const instruction& line) {
        return line.mnemonic.starts_with("leave") || (line.mentions("ebp") && line != set_up && !saves_frame(line));
    };
    if (std::ranges::any_of(each.body, uses_frame) || std::ranges::any_of(each.body, hides_its_arguments))
        return;
    std::erase(each.body, set_up);
    if (!is_near || std::ranges::none_of(each.body, &instruction::is_call))
        std::erase_if(each.body, saves_frame);
}

/// Whether the call stays within the caller's segment. A routine that is not among the functions lies apart only if
/// the list says so.
bool stays_in_segment(const program& whole, const function& caller, const instruction& call) {
    const auto callee = whole.callee(call);
    return whole.lies_apart(caller.name) == whole.lies_apart(callee ? whole.functions[*callee].name : call.target());
}

std::string far_entry_of(const function& each) { return ".Lfar_entry_" + each.name; }

/// A near function that the other segment calls as well is entered from there at the end of its own text, which calls
/// it near and returns far. A stub can only lead to the start of a function that lies apart, and an argument on the
/// stack would lie further off.
bool can_have_far_entry(const program& whole, const function& each) {
    return !whole.lies_apart(each.name) && !reads_stack_arguments(each);
}

void add_far_entry(function& each) {
    each.body.push_back(code(far_entry_of(each) + ":"));
    each.body.push_back(instruction::branch("callw", each.name));
    each.body.push_back(code("lretw"));
}

void shorten_calls(const program& whole, function& caller, const std::vector<bool>& is_near) {
    std::vector<instruction> shorter;
    for (instruction line : caller.body) {
        if (line.is_call()) {
            const auto callee = whole.callee(line);
            const bool reaches_near_function = callee && is_near[*callee];
            if (stays_in_segment(whole, caller, line)) {
                // A far call within the segment is shorter in two steps.
                if (!reaches_near_function)
                    shorter.push_back(code("pushw %cs"));
                line.mnemonic = "callw";
            } else if (reaches_near_function) {
                line = instruction::branch("call", far_entry_of(whole.functions[*callee]));
            }
        }
        shorter.push_back(line);
    }
    caller.body = shorter;
}

/// How often code calls a function by name, from the function's own segment and from the other one.
struct calls {
    int within = 0;
    int across = 0;
};

std::vector<calls> count_calls(const program& whole) {
    std::vector<calls> counted(whole.functions.size());
    for (const function& caller : whole.functions)
        for (const instruction& line : caller.body)
            if (const auto callee = line.is_call() ? whole.callee(line) : std::nullopt)
                ++(stays_in_segment(whole, caller, line) ? counted[*callee].within : counted[*callee].across);
    return counted;
}

/// A near call and a far return.
constexpr int far_entry_size = 4;

/// Each call from the function's own segment is a byte shorter once the function is near, which pays for the far entry
/// from the fourth call on, whatever the near frame wins besides.
bool pays_for_far_entry(const calls& made) { return made.within >= far_entry_size; }

} // namespace

void shrink_frames(program& whole, bool is_one_segment) {
    const std::vector<calls> made = count_calls(whole);
    std::vector<bool> is_near;
    for (std::size_t index = 0; index < whole.functions.size(); ++index) {
        const function& each = whole.functions[index];
        const bool can_be_called_near =
            made[index].across == 0 || (can_have_far_entry(whole, each) && pays_for_far_entry(made[index]));
        is_near.push_back(is_one_segment && can_be_called_near && can_be_near(each));
    }

    for (std::size_t index = 0; index < whole.functions.size(); ++index) {
        function& each = whole.functions[index];
        // A global function's frame is what clears the upper half of EBP for all that it calls.
        const bool may_shrink = each.has_frame() && !each.is_global;
        if (is_near[index])
            make_near(each);
        if (may_shrink)
            shrink_frame(each, is_near[index]);
        if (is_one_segment)
            shorten_calls(whole, each, is_near);
        if (is_near[index] && made[index].across > 0)
            add_far_entry(each);
    }
}

void share_prologues(program& whole) {
    const std::vector prologue{code("pushw %bp"), code("movw %sp, %bp"), code("pushl %edi"), code("pushl %esi"),
                               code("pushl %ebx")};
    // Each segment has a routine of its own.
    const auto routine_for = [&](const function& each) {
        return whole.lies_apart(each.name) ? "apart_shared_prologue" : "shared_prologue";
    };
    for (function& each : whole.functions) {
        const auto found = std::search(each.body.begin(), each.body.end(), prologue.begin(), prologue.end());
        // Functions that call nothing are the ones that run most often.
        if (found != each.body.end() && std::ranges::any_of(each.body, &instruction::is_call))
            each.body.insert(each.body.erase(found, found + std::ssize(prologue)),
                             instruction::branch("callw", routine_for(each)));
    }
    // BP holds the way back while the registers are saved.
    const std::vector<instruction> body{
        code("xchgw %bp, (%esp)"), code("pushl %edi"),         code("pushl %esi"), code("pushl %ebx"),
        code("pushw %bp"),         code("leaw 14(%esp), %bp"), code("retw")};
    whole.add_routine("shared_prologue", body);
    if (!whole.apart.empty())
        whole.add_routine("apart_shared_prologue", body, true);
}

} // namespace lvsqueeze
