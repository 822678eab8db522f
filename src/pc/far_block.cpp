#include "pc/far_block.h"

#include "pc/interrupt.h"

#include <algorithm>

namespace pc {
namespace {

enum function : std::uint16_t { allocate = 0x4800, release = 0x4900, resize = 0x4A00 };

/// More than DOS can ever have: asking for it makes DOS tell what it does have.
constexpr unsigned all_paragraphs = 0xFFFF;

registers call_on_block(function number, std::uint16_t segment, unsigned paragraphs = 0) {
    registers values{.ax = number, .bx = std::uint16_t(paragraphs), .es = segment};
    interrupt(service::dos, values);
    return values;
}

} // namespace

unsigned largest_free_paragraphs() { return call(service::dos, allocate, all_paragraphs).bx; }

bool resize_memory(std::uint16_t segment, unsigned paragraphs) {
    return !call_on_block(resize, segment, paragraphs).carry();
}

dos_error free_memory(std::uint16_t segment) {
    const registers answer = call_on_block(release, segment);
    return answer.carry() ? dos_error{answer.ax} : dos_error::none;
}

far_block::far_block(std::size_t bytes) {
    const registers answer = call(service::dos, allocate, std::min(paragraphs_for(bytes), all_paragraphs));
    if (!answer.carry())
        segment = answer.ax;
}

far_block::~far_block() {
    if (segment != 0)
        free_memory(segment);
}

} // namespace pc
