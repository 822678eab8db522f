#include "liveness.h"
#include "passes.h"

namespace lvsqueeze {
namespace {

/// Finds, before each instruction, the upper halves that hold zeros however the program got there.
class analysis {
public:
    explicit analysis(const program& whole) : whole(whole) {
        for (const function& each : whole.functions) {
            following.push_back(each.successors());
            before.emplace_back(each.body.size() + 1, all_halves).front() = each.is_exposed ? 0 : all_halves;
        }
        do {
            changed = false;
            for (std::size_t index = 0; index < whole.functions.size(); ++index)
                sweep(index);
        } while (changed);
    }

    state zeros_before(std::size_t index, std::size_t at) const { return before[index][at]; }

    /// Whether the value lies between 0 and FFFFh.
    bool is_small(const operand& value, state zeros) const {
        if (value.is_register())
            return value.is_register("esp") || value.is_register("ebp") || (half_of(value.text) & zeros);
        if (value.is_immediate() && value.number())
            return *value.number() >= 0 && *value.number() <= 0xFFFF;
        return value.is_immediate() && whole.is_data_address(value);
    }

    bool has_small_result(const instruction& line, state zeros) const {
        if (line.operands.size() != 2)
            return false;
        const std::string& name = line.mnemonic;
        const operand& source = line.operands[0];
        const bool source_is_small = is_small(source, zeros);
        const bool target_is_small = is_small(line.operands[1], zeros);
        if (name == "xorl" || name == "orl")
            return (source_is_small && target_is_small) || (name == "xorl" && source == line.operands[1]);
        if (name == "shrl")
            return target_is_small || source.number() >= 16;
        return name == "movzbl" || name == "movzwl" || (name == "movl" && source_is_small) ||
               (name == "leal" && source.base == "bp") || (name == "andl" && (source_is_small || target_is_small));
    }

private:
    void shrink(state& zeros, state kept) {
        changed |= (zeros & ~kept) != 0;
        zeros &= kept;
    }

    /// The place behind a function's last instruction stands for its returns.
    state& at_return(std::size_t index) { return before[index].back(); }

    void sweep(std::size_t index) {
        const std::vector<instruction>& body = whole.functions[index].body;
        for (std::size_t at = 0; at < body.size(); ++at) {
            if (body[at].is_return()) {
                shrink(at_return(index), before[index][at]);
                continue;
            }
            const state zeros = zeros_after(body[at], before[index][at]);
            for (const std::size_t next : following[index][at])
                shrink(before[index][next], zeros);
        }
    }

    state zeros_after(const instruction& line, state zeros) {
        if (line.is_call()) {
            const auto callee = whole.callee(line);
            if (callee)
                shrink(before[*callee].front(), zeros);
            return (zeros & saved_halves) | (callee ? at_return(*callee) & scratch_halves : 0);
        }
        const state halves = effects_of(line).may_change & all_halves;
        return has_small_result(line, zeros) ? zeros | halves : zeros & ~halves;
    }

    const program& whole;
    std::vector<std::vector<std::vector<std::size_t>>> following;
    std::vector<std::vector<state>> before;
    bool changed = false;
};

/// Whether the 16-bit twin leaves the same registers behind, and the same zero and carry flags.
bool twin_does_the_same(const analysis& known, const instruction& line, state zeros) {
    if (line.operands.size() != 2)
        return false;
    const bool source_is_small = known.is_small(line.operands[0], zeros);
    const bool target_is_small = known.is_small(line.operands[1], zeros);
    if (line.mnemonic == "cmpl")
        return source_is_small && target_is_small;
    if (line.mnemonic == "testl")
        return source_is_small || target_is_small;
    if (line.mnemonic == "shrl" && line.operands[0].number().value_or(16) >= 16)
        return false;
    return target_is_small && !line.operands[1].is_register("ebp") && known.has_small_result(line, zeros);
}

} // namespace

void narrow_zero_halves(program& whole) {
    const analysis known(whole);
    const auto live = live_after_each(whole);
    for (std::size_t index = 0; index < whole.functions.size(); ++index) {
        std::vector<instruction>& body = whole.functions[index].body;
        for (std::size_t at = 0; at < body.size(); ++at)
            if (twin_does_the_same(known, body[at], known.zeros_before(index, at)) &&
                (effects_of(body[at]).may_change & live[index][at] & sign_flags) == 0)
                body[at] = narrowed(body[at]);
    }
}

} // namespace lvsqueeze
