/*
 * Loads the separately stored code, patches it for the segment it will run at, and points the
 * stubs at it. Loading comes first, since it records the segment and the kind of memory that later
 * steps rely on. Code in EMS must be mapped again before each use, while code in conventional
 * memory gets a second patch for its final segment and is copied there in the last call before the
 * program stays resident.
 */
#include "resident/kernel/apart_code.h"

#include "graphics/ems_surface.h"
#include "pc/code_image.h"
#include "pc/ems.h"
#include "pc/file.h"
#include "pc/residency.h"
#include "records/settings.h"
#include "resident/kernel/block.h"
#include "resident/kernel/ems_mapping.h"

#include <cstddef>

namespace resident {
namespace {

/// The screen's page comes first.
constexpr unsigned first_code_page = 1;
constexpr unsigned first_code_window = 2;

constexpr unsigned psp_paragraphs = 16;

constinit struct {
    std::uint16_t segment; ///< where the code was loaded
    bool in_ems;
    std::uint16_t destination; ///< where the installer's last step moves code in conventional memory
    std::uint16_t paragraphs_moved;
} apart{};

unsigned code_bytes() { return pc::overlay_directory.overlay_size; }

// With a page frame at E000h and 400h paragraphs to a page, window 2 starts at E800h.
std::uint16_t first_code_window_segment() {
    return std::uint16_t(pc::ems_page_frame().value_or(0) + first_code_window * pc::paragraphs_for(pc::ems_page_size));
}

unsigned linear(pc::far_pointer address) { return address.segment * pc::paragraph_size + address.offset; }

/// Leads every way into the code to `segment`.
void aim_stubs_at(std::uint16_t segment) {
    // The stubs lie back to back, so a fixed stride reaches each one; only the segment word
    // changes, and the offsets hold wherever the code lies.
    const pc::far_pointer first = pc::address_of_code(pc::direct_stubs_start);
    const unsigned bytes = linear(pc::address_of_code(pc::direct_stubs_end)) - linear(first);
    for (unsigned at = 0; at < bytes; at += sizeof(pc::direct_stub))
        pc::poke16(first + at + offsetof(pc::direct_stub, segment), segment);
}

bool map_code_pages() {
    bool mapped = true;
    for (unsigned page = 0; page < apart_code_pages(); ++page)
        mapped &= pc::ems_map(Data.ems_handle, first_code_page + page, first_code_window + page);
    return mapped;
}

} // namespace

// Rounds up: 16385 bytes take two pages of 16384.
unsigned apart_code_pages() { return (code_bytes() + pc::ems_page_size - 1) / pc::ems_page_size; }

unsigned apart_code_paragraphs() { return pc::paragraphs_for(code_bytes()); }

// Reads the header from the loaded copy, so the code must already be in conventional memory.
unsigned apart_code_paragraphs_kept(bool for_ems_pictures) {
    const auto header = pc::far_read<pc::overlay_header>(pc::far_at(apart.segment));
    return pc::paragraphs_for(for_ems_pictures ? header.relocation_table : header.end_start);
}

// The held mapping is tested first, so that without one the page frame stays untouched.
bool map_apart_code() { return !apart.in_ems || (ems_mapping_held() && map_code_pages()); }

bool load_apart_code(const char* program_file, bool into_ems, std::uint16_t segment) {
    apart = {.segment = into_ems ? first_code_window_segment() : segment, .in_ems = into_ems};
    const pc::file file(program_file);
    const pc::far_pointer start = pc::far_at(apart.segment);
    // The pages must be mapped before the read, which goes through the page frame.
    if (!file || (into_ems && !map_code_pages()) || file.seek(int(pc::overlay_directory.file_position)) < 0 ||
        file.read_some(start, code_bytes()) != code_bytes())
        return false;
    pc::relocate_overlay(start, apart.segment, std::uint16_t(block.psp + psp_paragraphs));
    aim_stubs_at(apart.segment);
    // The kit borrows the whole page frame for pictures in EMS, and then gives the code its windows back.
    if (into_ems)
        graphics::keep_in_page_frame(Data.ems_handle, first_code_page, first_code_window, apart_code_pages());
    return true;
}

void aim_apart_code_at(std::uint16_t segment, unsigned paragraphs) {
    if (apart.in_ems)
        return;
    // The difference wraps at 16 bits: from 3000h to 2800h it is F800h, which takes 800h off.
    // Until the copy is made, the stubs lead to a place that does not hold the code yet.
    pc::relocate_overlay(pc::far_at(apart.segment), std::uint16_t(segment - apart.segment), 0);
    aim_stubs_at(segment);
    apart.destination = segment;
    apart.paragraphs_moved = std::uint16_t(paragraphs);
}

[[gnu::noinline]] void stay_with_apart_code(unsigned paragraphs, std::uint8_t exit_code, bool opens) {
    // A part that stays inactive never enters the code, which then stays where it is.
    if (opens) {
        if (!apart.in_ems)
            pc::far_copy(pc::far_at(apart.destination), pc::far_at(apart.segment),
                         apart.paragraphs_moved * pc::paragraph_size);
        block.busy_flags.clear(records::busy_flag::action);
    }
    pc::stay_resident(paragraphs, exit_code);
}

} // namespace resident
