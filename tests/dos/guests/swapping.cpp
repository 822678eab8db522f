// SWAPPING COMMAND runs the command through the swapper while it holds more blocks than that saves, with holes between.
// It prints the outcome and its code, and ends with 0 when every block has come back to it as it was.

#include "core/messages.h"
#include "core/swapper/swapper.h"
#include "pc/aborts.h"
#include "pc/far_block.h"

#include <array>

namespace {

constexpr unsigned block_count = 20;

/// The first is longer than one transfer. The last would each fit into any of the holes.
constexpr unsigned size_of(unsigned index) { return index == 0 ? 40'000 : (block_count - index) * 50; }

constexpr std::uint8_t pattern(unsigned index, unsigned position) { return std::uint8_t(index + position % 251); }

using block_set = std::array<pc::far_block, block_count>;

void fill(block_set& blocks) {
    block_set holes;
    for (unsigned index = 0; index < block_count; ++index) {
        if (index % 3 == 0)
            holes[index] = pc::far_block(index * 100);
        blocks[index] = pc::far_block(size_of(index));
        for (unsigned position = 0; position < size_of(index); ++position)
            pc::poke8(blocks[index].at(position), pattern(index, position));
    }
}

/// The header in front of a block names the program that holds it.
bool is_held(const pc::far_block& block) {
    constexpr unsigned owner = 1;
    return pc::peek16(pc::far_at(block.at().segment - 1, owner)) == pc::current_psp();
}

bool is_intact(const block_set& blocks) {
    for (unsigned index = 0; index < block_count; ++index) {
        if (!is_held(blocks[index]))
            return false;
        for (unsigned position = 0; position < size_of(index); ++position)
            if (pc::peek8(blocks[index].at(position)) != pattern(index, position))
                return false;
    }
    return true;
}

} // namespace

extern "C" [[gnu::used]] int program_main() {
    // As in LVMAIN, whose handlers the swapper takes away while the child runs and puts back afterwards.
    const pc::caught_aborts caught;
    block_set blocks;
    fill(blocks);
    const pc::command_tail command = pc::own_command_tail().value_or(pc::command_tail{});
    core::child_program child{};
    if (!core::prepare_child(command, core::command_mode::interpreted, child))
        return 2;
    const unsigned free_before = pc::largest_free_paragraphs();
    const core::swap_result result = core::swap(child);
    core::print("outcome %d, code %d\n", int(result.outcome), result.code);
    return is_intact(blocks) && pc::largest_free_paragraphs() == free_before ? 0 : 1;
}
