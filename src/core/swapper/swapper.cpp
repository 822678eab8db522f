#include "core/swapper/swapper.h"

#include "core/resident_link.h"
#include "pc/aborts.h"
#include "pc/directory.h"
#include "pc/ems.h"
#include "pc/xms.h"

#include <array>
#include <cstddef>

// In kept_piece.s, and the linker's label behind it. Only the first is code.
extern "C" core::swap_result run_swapped_out();
extern "C" void kept_swap_plan();
extern "C" void swapper_end();

namespace core {
namespace {

constexpr std::size_t max_further_blocks = 16;
constexpr unsigned kilobyte = 1024;

/// DOS keeps memory as a chain of blocks, each behind a header of one paragraph.
struct [[gnu::packed]] block_header {
    static constexpr char not_last = 'M';

    char mark;
    std::uint16_t owner;
    std::uint16_t paragraphs;
};

struct image_area {
    std::uint16_t segment;
    std::uint16_t paragraphs;
};

enum class swap_medium : std::uint16_t { xms, ems, file };

/// kept_piece.s knows this layout.
struct swap_plan {
    child_program child;
    /// What the program's own block has behind the kept piece, the further blocks, and an empty one to end them.
    std::array<image_area, 1 + max_further_blocks + 1> areas{};
    std::uint16_t psp = pc::current_psp();
    pc::far_pointer xms_entry{};
    std::uint16_t handle = 0;
    swap_medium medium{};
    runtime::path swap_file{};
    /// The program ends without coming back when the child keeps its memory, and the resident part must not sleep on.
    resident_wake_up resident = tsr_wake_up();
};
static_assert(offsetof(swap_plan, areas) == 288 && offsetof(swap_plan, psp) == 360);
static_assert(offsetof(swap_plan, resident) == 498 && offsetof(resident_wake_up, wants_active) == 4);

block_header header_of(unsigned segment) { return pc::far_read<block_header>(pc::far_at(segment - 1)); }

/// Blocks beyond the table stay where they are, and so does the environment, which the child inherits.
bool find_areas(swap_plan& plan) {
    block_header header = header_of(plan.psp);
    if (header.owner != plan.psp)
        return false;
    const std::uint16_t first_saved = pc::address_of_code(swapper_end).segment;
    plan.areas[0] = {first_saved, std::uint16_t(plan.psp + header.paragraphs - first_saved)};
    std::uint16_t segment = plan.psp;
    for (std::size_t found = 0; found < max_further_blocks && header.mark == block_header::not_last;) {
        segment += header.paragraphs + 1;
        header = header_of(segment);
        if (header.owner == plan.psp && segment != pc::environment_segment())
            plan.areas[++found] = {segment, header.paragraphs};
    }
    return true;
}

unsigned image_size(const swap_plan& plan) {
    unsigned bytes = 0;
    for (const image_area area : plan.areas)
        bytes += area.paragraphs * pc::paragraph_size;
    return bytes;
}

// Each of these gets room for the copy. Whatever happens then, the kept piece gives the room back.

bool reserve_xms(swap_plan& plan) {
    plan.medium = swap_medium::xms;
    if (!pc::find_xms_driver(plan.xms_entry))
        return false;
    const int handle = pc::xms_allocate(plan.xms_entry, image_size(plan) / kilobyte + 1);
    plan.handle = handle;
    return handle >= 0;
}

bool reserve_ems(swap_plan& plan) {
    plan.medium = swap_medium::ems;
    if (!pc::ems_driver_present() || !pc::ems_can_move_memory())
        return false;
    const std::optional<pc::ems_handle> handle = pc::ems_allocate(image_size(plan) / pc::ems_page_size + 1);
    plan.handle = std::uint16_t(handle.value_or(pc::ems_handle{}));
    return handle.has_value();
}

/// By its full name the file is found again wherever the child leaves the current directory.
bool reserve_file(swap_plan& plan) {
    plan.medium = swap_medium::file;
    return pc::canonical_path(runtime::formatted<9>("swp%05d", plan.psp).c_str(), plan.swap_file);
}

} // namespace

swap_result swap(const child_program& child) {
    swap_plan plan{child};
    if (!find_areas(plan))
        return {swap_outcome::arena_broken, 0};
    for (const auto reserve : {reserve_xms, reserve_ems, reserve_file}) {
        if (!reserve(plan))
            continue;
        pc::far_write(pc::address_of_code(kept_swap_plan), plan);
        pc::allow_ctrl_break();
        const swap_result result = run_swapped_out();
        pc::catch_aborts();
        if (result.outcome != swap_outcome::not_saved)
            return result;
    }
    return {swap_outcome::not_saved, 0};
}

} // namespace core
