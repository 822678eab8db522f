#include "overlaid/overlay_cache.h"

#include "pc/code_image.h"
#include "pc/far_block.h"
#include "pc/file.h"
#include "pc/process.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace overlaid {

namespace {

constexpr std::size_t slot_count = 6;
constexpr std::size_t deepest_calls = 256;
constexpr std::uint8_t no_overlay = 0xFF;
constexpr unsigned psp_paragraphs = 16;

struct slot {
    std::uint8_t overlay = no_overlay;
    std::uint32_t last_use = 0;
};

/// An overlay in a slot. Return addresses on the stack lead into that very slot, so the overlay can be pushed out while
/// it waits for a call to return, but has to come back to the same place.
struct placement {
    std::uint8_t overlay;
    std::uint8_t slot;
};

struct open_call {
    pc::far_pointer return_address;
    placement callee;
};

constinit struct {
    failure_handler give_up;
    runtime::path program_file;
    std::uint16_t program_segment;
    std::uint16_t segment;
    std::uint32_t clock;
    std::size_t depth;
    std::array<open_call, deepest_calls> calls;
} cache{};

constinit std::array<slot, slot_count> slots;

void fail_to_read() {
    cache.give_up(
        runtime::formatted<200>("Cannot read the program file %s.\nIt is missing or damaged.\n", cache.program_file));
}

void fail_for_memory() { cache.give_up("Not enough memory available!\n"); }

int file_position_of(unsigned overlay) {
    return int(pc::overlay_directory.file_position + overlay * pc::overlay_directory.overlay_size);
}

pc::far_pointer start_of(unsigned slot) {
    return pc::far_at(cache.segment + slot * pc::overlay_directory.overlay_size / pc::paragraph_size);
}

/// At the top of memory the cache leaves no hole when it is released, and is not displaced by what a child leaves
/// behind.
std::uint16_t allocate_cache() { return pc::allocate_highest(slot_count * pc::overlay_directory.overlay_size); }

/// The file is open only while it is read, so no child inherits it and the user may change diskettes in between.
void load(placement wanted) {
    const pc::file file(cache.program_file.c_str());
    const pc::far_pointer start = start_of(wanted.slot);
    const std::size_t size = pc::overlay_directory.overlay_size;
    if (!file || file.seek(file_position_of(wanted.overlay)) < 0 || file.read_some(start, size) != size)
        fail_to_read();
    pc::relocate_overlay(start, start.segment, cache.program_segment);
}

void make_present(placement wanted) {
    slot& place = slots[wanted.slot];
    if (place.overlay != wanted.overlay)
        load(wanted);
    place = {wanted.overlay, ++cache.clock};
}

void bring_back_innermost_overlay() {
    if (cache.depth > 0)
        make_present(cache.calls[cache.depth - 1].callee);
}

placement choose_slot(std::uint8_t overlay) {
    auto chosen = std::ranges::find(slots, overlay, &slot::overlay);
    if (chosen == slots.end())
        chosen = std::ranges::min_element(slots, {}, &slot::last_use);
    return {overlay, std::uint8_t(chosen - slots.begin())};
}

bool program_file_is_whole() {
    const pc::file file(cache.program_file.c_str());
    return file && file.seek(0, pc::file::origin::end) >= file_position_of(pc::overlay_directory.overlay_count);
}

} // namespace

extern "C" [[gnu::used]] void enter_overlay(pc::stub_frame& frame) {
    if (cache.depth == deepest_calls)
        fail_for_memory();
    const auto target = pc::far_read<pc::stub_target>(frame.next);
    const placement callee = choose_slot(target.overlay);
    make_present(callee);
    cache.calls[cache.depth++] = {frame.return_address, callee};
    frame = {start_of(callee.slot) + target.offset, pc::address_of_code(pc::overlay_exit)};
}

extern "C" [[gnu::used]] std::uint32_t leave_overlay() {
    --cache.depth;
    bring_back_innermost_overlay();
    return std::bit_cast<std::uint32_t>(cache.calls[cache.depth].return_address);
}

void start_overlays(failure_handler give_up) {
    cache.give_up = give_up;
    cache.program_segment = pc::current_psp() + psp_paragraphs;

    if (!pc::own_program_path(cache.program_file) || !program_file_is_whole())
        fail_to_read();

    cache.segment = allocate_cache();
    if (cache.segment == 0)
        fail_for_memory();
}

cache_released::cache_released() {
    pc::free_memory(cache.segment);
    slots = {};
}

cache_released::~cache_released() {
    if (allocate_cache() != cache.segment)
        fail_for_memory();
    bring_back_innermost_overlay();
}

} // namespace overlaid
