#include "passes.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace lvsqueeze {
namespace {

constexpr std::size_t longest_run = 24;
constexpr int branch_size = 3;

/// Each use of a shared run costs time, which the gain of a single byte does not repay.
constexpr int least_gain = 2;

struct site {
    std::size_t function;
    std::size_t start;
};

/// Equal instructions at several places. A run that ends with a return is jumped to; any other is called.
struct run {
    std::vector<instruction> body;
    std::vector<site> sites;

    int gain() const {
        int size = 0;
        for (const instruction& line : body)
            size += line.size();
        const bool needs_return = !body.back().is_return() && body.back().mnemonic != "callw";
        return int(sites.size()) * (size - branch_size) - size - needs_return;
    }
};

bool uses_stack(const instruction& line) {
    return line.mnemonic.starts_with("push") || line.mnemonic.starts_with("pop") ||
           line.mnemonic.starts_with("leave") || line.mentions("esp") || line.is_call();
}

/// A called run has a return address on top of the stack. That suits a near call at its end, which becomes a jump.
bool can_be_shared(const std::vector<instruction>& body) {
    const auto end = body.end() - (body.back().mnemonic == "callw");
    return body.back().is_return() || std::none_of(body.begin(), end, uses_stack);
}

/// Loops that call nothing are where the time goes, so they stay as they are.
std::vector<bool> movable_lines(const function& each) {
    std::vector<bool> movable;
    for (const instruction& line : each.body)
        movable.push_back(!line.is_label() && !line.is_jump());
    const auto following = each.successors();
    for (std::size_t at = 0; at < each.body.size(); ++at)
        for (const std::size_t next : following[at])
            if (next < at && std::none_of(&each.body[next], &each.body[at], std::mem_fn(&instruction::is_call)))
                std::fill_n(movable.begin() + std::ptrdiff_t(next), at - next, false);
    return movable;
}

class sharer {
public:
    explicit sharer(program& whole) : whole(whole) {
        for (std::size_t index = 0; index < whole.functions.size(); ++index) {
            movable.push_back(movable_lines(whole.functions[index]));
            for (std::size_t start = 0; start < movable[index].size(); ++start)
                note_runs_from({index, start});
        }
    }

    /// Takes the best run first. Taking one can spoil sites of others, so a run's gain is worked out again at its turn.
    void share() {
        std::priority_queue<std::pair<int, std::string>> queue;
        for (const auto& [text, found] : runs)
            if (found.gain() >= least_gain)
                queue.emplace(found.gain(), text);
        while (!queue.empty()) {
            const auto [promised, text] = queue.top();
            queue.pop();
            run& best = runs.at(text);
            drop_spoiled_sites(best);
            if (best.gain() == promised)
                move_out(best);
            else if (best.gain() >= least_gain)
                queue.emplace(best.gain(), text);
        }
        for (function& each : whole.functions)
            std::erase(each.body, instruction{});
    }

private:
    /// Runs are shared only within a segment, so a run's text begins with the name of its segment.
    void note_runs_from(site here) {
        const std::vector<instruction>& body = whole.functions[here.function].body;
        std::vector<instruction> taken;
        std::string text = whole.lies_apart(whole.functions[here.function].name) ? "apart\n" : "\n";
        for (std::size_t at = here.start; at < body.size() && movable[here.function][at] && taken.size() < longest_run;
             ++at) {
            taken.push_back(body[at]);
            text += body[at].print();
            if (can_be_shared(taken))
                runs.try_emplace(text, run{taken}).first->second.sites.push_back(here);
        }
    }

    void drop_spoiled_sites(run& found) const {
        std::vector<site> kept;
        for (const site here : found.sites) {
            const auto first = movable[here.function].begin() + std::ptrdiff_t(here.start);
            const bool overlaps = !kept.empty() && kept.back().function == here.function &&
                                  kept.back().start + found.body.size() > here.start;
            if (!overlaps && std::all_of(first, first + std::ptrdiff_t(found.body.size()), std::identity()))
                kept.push_back(here);
        }
        found.sites = kept;
    }

    void move_out(const run& found) {
        const std::string name = "shared_run_" + std::to_string(++count);
        const bool is_tail = found.body.back().is_return();
        for (const site here : found.sites) {
            std::vector<instruction>& body = whole.functions[here.function].body;
            for (std::size_t at = here.start; at < here.start + found.body.size(); ++at) {
                body[at] = {};
                movable[here.function][at] = false;
            }
            body[here.start] = instruction::branch(is_tail ? "jmp" : "callw", name);
        }

        std::vector<instruction> routine = found.body;
        if (routine.back().mnemonic == "callw")
            routine.back().mnemonic = "jmp";
        else if (!is_tail)
            routine.push_back({"retw"});
        whole.add_routine(name, routine, whole.lies_apart(whole.functions[found.sites.front().function].name));
    }

    program& whole;
    std::vector<std::vector<bool>> movable;
    std::map<std::string, run> runs;
    int count = 0;
};

} // namespace

void share_repeated_runs(program& whole) { sharer(whole).share(); }

} // namespace lvsqueeze
