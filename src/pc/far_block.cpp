/*
 * Gets, resizes and frees DOS memory blocks, which are known by their segment, with 0 standing for
 * none.
 */
#include "pc/far_block.h"

#include "pc/interrupt.h"

#include <algorithm>

namespace pc {
namespace {

enum function : std::uint16_t {
    allocate = 0x4800,
    release = 0x4900,
    resize = 0x4A00,
    get_strategy = 0x5800,
    set_strategy = 0x5801,
};

constexpr std::uint16_t last_fit = 2;

/// More than DOS can ever have: asking for it makes DOS tell what it does have.
constexpr unsigned all_paragraphs = 0xFFFF;

reply call_on_block(function number, std::uint16_t segment, unsigned paragraphs = 0) {
    return call_dos(number, far_at(segment), 0, paragraphs);
}

std::uint16_t allocate_bytes(std::size_t bytes) {
    // A megabyte is 65536 paragraphs, which 16 bits would cut to 0; the limit makes it 0xFFFF, a
    // request that DOS refuses.
    const reply answer = call(service::dos, allocate, std::min(paragraphs_for(bytes), all_paragraphs));
    return answer.carry() ? 0 : answer.ax;
}

} // namespace

// This request is meant to fail, and DOS then leaves the size of the largest free block in BX.
unsigned largest_free_paragraphs() { return call(service::dos, allocate, all_paragraphs).bx; }

std::uint16_t allocate_highest(std::size_t bytes) {
    const std::uint16_t strategy = call(service::dos, get_strategy).ax;
    call(service::dos, set_strategy, last_fit);
    const std::uint16_t segment = allocate_bytes(bytes);
    // The strategy would hold for later allocations too, so it is put back even when this one
    // failed.
    call(service::dos, set_strategy, strategy);
    return segment;
}

bool resize_memory(std::uint16_t segment, unsigned paragraphs) {
    return !call_on_block(resize, segment, paragraphs).carry();
}

dos_error free_memory(std::uint16_t segment) {
    const reply answer = call_on_block(release, segment);
    return answer.carry() ? dos_error{answer.ax} : dos_error::none;
}

far_block::far_block(std::size_t bytes) : segment(allocate_bytes(bytes)) {}

far_block::~far_block() {
    // Empty and moved-from blocks own nothing.
    if (segment != 0)
        free_memory(segment);
}

} // namespace pc
