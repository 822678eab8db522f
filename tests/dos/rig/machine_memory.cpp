/*
 * Takes stock of the guest's memory by walking DOS's chain of blocks and by asking the DOS, EMS
 * and XMS services through the probe. The chain is read afresh for each question, and program
 * lookups, sums per owner and the count of free bytes are worked out from that list. The figures
 * join the interrupt vectors in one printable snapshot.
 */
#include "rig/machine.h"

#include <ostream>

namespace rig {
namespace {

/// The paragraph before each block of memory.
struct [[gnu::packed]] block_header {
    char kind; ///< 'M', or 'Z' for the last
    std::uint16_t owner;
    std::uint16_t paragraphs;
    char unused[3];
    char name[8];
};
static_assert(sizeof(block_header) == 16);

constexpr std::uint8_t ems_service = 0x67;

std::size_t total_owned_by(std::uint16_t owner, const std::vector<memory_block>& blocks) {
    std::size_t total = 0;
    for (const memory_block& block : blocks)
        total += block.owner == owner ? block.size : 0;
    return total;
}

// Only a program's own block carries a name, so the segment found is that of its PSP.
std::optional<std::uint16_t> find_program(std::string_view name, const std::vector<memory_block>& blocks) {
    for (const memory_block& block : blocks)
        if (block.name == name)
            return block.segment;
    return std::nullopt;
}

} // namespace

std::vector<memory_block> machine::memory_blocks() {
    const far_pointer lists = guest().variables().dos_lists;
    std::vector<memory_block> blocks;
    // DOS keeps the segment of the first header in the word just before its list of lists.
    for (auto segment = guest().peek<std::uint16_t>(lists.target() - 2);;) {
        // After the increment `segment` is the block itself: a header at 1000h with 20h paragraphs
        // gives a block at 1001h and the next header at 1021h.
        const auto header = guest().peek<block_header>(linear(segment++));
        if (header.kind != 'M' && header.kind != 'Z')
            throw failure("DOS's chain of memory blocks is broken");
        // The name counts only in the block that holds its owner's PSP, and one of eight
        // characters has no terminating zero.
        const std::size_t name_length = header.owner == segment ? strnlen(header.name, sizeof header.name) : 0;
        blocks.push_back({segment, header.owner, header.paragraphs * 16U, {header.name, name_length}});
        if (header.kind == 'Z')
            return blocks;
        segment += header.paragraphs;
    }
}

std::uint16_t machine::program_segment(std::string_view name) {
    if (const auto segment = find_program(name, memory_blocks()))
        return *segment;
    throw failure(std::string(name) + " is not in memory");
}

std::size_t machine::memory_of(std::string_view name) {
    // One list serves both the lookup and the sum; a program that is not in memory counts as 0
    // here.
    const std::vector<memory_block> blocks = memory_blocks();
    const auto segment = find_program(name, blocks);
    return segment ? total_owned_by(*segment, blocks) : 0;
}

std::uint16_t machine::current_psp() {
    constexpr address psp_field = 0x10;
    const far_pointer state = guest().variables().dos_state;
    return guest().peek<std::uint16_t>(state.target() + psp_field);
}

std::vector<std::uint16_t> machine::take_memory(std::size_t left) {
    constexpr std::uint16_t allocate = 0x4800;
    // A request for FFFFh paragraphs must fail, and DOS then gives the size of the largest free
    // block in BX.
    const auto largest = [&] { return guest().interrupt(0x21, {.ax = allocate, .bx = 0xFFFF}).bx; };
    std::vector<std::uint16_t> taken;
    // The rest of a split block loses one paragraph to its new header. With 1600 bytes to leave
    // and a largest block of 1000 paragraphs, 900 are taken and 99 stay free.
    while (largest() > left / 16)
        taken.push_back(guest().interrupt(0x21, {.ax = allocate, .bx = std::uint16_t(largest() - left / 16)}).ax);
    return taken;
}

void machine::free_blocks(const std::vector<std::uint16_t>& segments) {
    constexpr std::uint16_t free = 0x4900;
    for (const std::uint16_t segment : segments)
        guest().interrupt(0x21, {.ax = free, .es = segment});
}

std::size_t machine::free_memory() {
    // DOS joins neighbouring free blocks only when it needs to, so the header between two counts as free.
    std::size_t total = 0;
    bool follows_free_block = false;
    for (const memory_block& block : memory_blocks()) {
        // Neighbouring free blocks of 100h and 200h bytes add up to 310h.
        if (block.owner == 0)
            total += block.size + (follows_free_block ? sizeof(block_header) : 0);
        follows_free_block = block.owner == 0;
    }
    return total;
}

int machine::free_ems_pages() { return session().parts.ems ? guest().interrupt(ems_service, {.ax = 0x4200}).bx : 0; }

int machine::ems_handles() { return session().parts.ems ? guest().interrupt(ems_service, {.ax = 0x4b00}).bx : 0; }

int machine::free_xms_kilobytes() {
    if (!session().parts.xms)
        return 0;
    // The driver's entry point comes back in ES:BX. Its function 8 gives the total in DX, while AX
    // would be the largest block alone.
    const registers driver = guest().interrupt(0x2f, {.ax = 0x4310});
    return guest().call({driver.bx, driver.es}, {.ax = 0x0800}).dx;
}

resources machine::resources() {
    return {free_memory(), free_ems_pages(), ems_handles(), free_xms_kilobytes(), vectors()};
}

std::ostream& operator<<(std::ostream& out, const memory_block& block) {
    return out << std::hex << block.size << "h bytes at " << block.segment << "h for " << block.owner << 'h' << std::dec
               << (block.name.empty() ? "" : " ") << block.name;
}

std::ostream& operator<<(std::ostream& out, const resources& held) {
    out << held.free_memory << " bytes, " << held.free_ems_pages << " EMS pages and " << held.free_xms_kilobytes
        << " KB of XMS free; " << held.ems_handles << " EMS handles; vectors into programs:";
    constexpr std::uint16_t first_rom_segment = 0xc000;
    // Vectors with segment 0 or into ROM are left out. Printing the pointer sets the stream back
    // to decimal.
    for (std::size_t number = 0; number < held.vectors.size(); ++number)
        if (const far_pointer vector = held.vectors[number]; vector.segment > 0 && vector.segment < first_rom_segment)
            out << '\n' << std::hex << number << "h " << vector;
    return out;
}

} // namespace rig
