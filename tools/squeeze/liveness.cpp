#include "liveness.h"

#include <set>

namespace lvsqueeze {
namespace {

/// The lower half of the result depends on the lower halves of the operands alone.
const std::set<std::string> carries_upwards_only{"movl", "movzbl", "movzwl", "movsbl", "movswl", "leal",
                                                 "addl", "subl",   "andl",   "orl",    "xorl",   "negl",
                                                 "notl", "incl",   "decl",   "sall",   "imull"};

class analysis {
public:
    explicit analysis(const program& whole) : whole(whole) {
        for (const function& each : whole.functions) {
            boundaries.push_back({0, each.is_exposed ? scratch_halves : 0});
            following.push_back(each.successors());
            after.emplace_back(each.body.size());
            before.emplace_back(each.body.size());
        }
    }

    std::vector<std::vector<state>> run() {
        do {
            changed = false;
            for (std::size_t index = 0; index < whole.functions.size(); ++index)
                sweep(index);
        } while (changed);
        return after;
    }

private:
    struct boundary {
        state at_entry;
        state at_return;
    };

    void grow(state& live, state more) {
        changed |= (more & ~live) != 0;
        live |= more;
    }

    void sweep(std::size_t index) {
        const std::vector<instruction>& body = whole.functions[index].body;
        for (std::size_t at = body.size(); at-- > 0;) {
            for (const std::size_t next : following[index][at])
                after[index][at] |= before[index][next];
            grow(before[index][at], body[at].is_return() ? boundaries[index].at_return | saved_halves
                                                         : live_before(body[at], after[index][at]));
        }
        if (!body.empty())
            grow(boundaries[index].at_entry, before[index].front() & scratch_halves);
    }

    state live_before(const instruction& line, state live) {
        if (line.is_call())
            return live_before_call(line, live);
        const effects does = effects_of(line);
        if (needs_lower_halves_only(line, live))
            return live | does.addresses_by;
        return (live & ~does.replaces) | does.reads;
    }

    /// The compiler keeps values in scratch registers across a call that leaves them alone, so what is read after the
    /// call is followed through the callee.
    state live_before_call(const instruction& call, state live) {
        const auto callee = whole.callee(call);
        if (!callee) {
            constexpr std::string_view thunk = "__x86_indirect_thunk_";
            const state pointer = call.target().starts_with(thunk) ? half_of(call.target().substr(thunk.size())) : 0;
            return (live & saved_halves) | scratch_halves | pointer;
        }
        grow(boundaries[*callee].at_return, live & scratch_halves);
        return (live & saved_halves) | boundaries[*callee].at_entry;
    }

    const program& whole;
    std::vector<boundary> boundaries;
    std::vector<std::vector<std::vector<std::size_t>>> following;
    std::vector<std::vector<state>> before, after;
    bool changed = false;
};

} // namespace

bool needs_lower_halves_only(const instruction& line, state live_after) {
    if (!carries_upwards_only.contains(line.mnemonic) || (line.mnemonic == "imull" && line.operands.size() == 1))
        return false;
    const operand& result = line.operands.back();
    return result.is_register() && !result.is_register("ebp") && (effects_of(line).may_change & live_after) == 0;
}

std::vector<std::vector<state>> live_after_each(const program& whole) { return analysis(whole).run(); }

} // namespace lvsqueeze
