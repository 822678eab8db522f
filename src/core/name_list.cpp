#include "core/name_list.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

/// Little enough that a whole path can be read from any name on without leaving the segment.
constexpr unsigned largest_block = 0x10000 - sizeof(runtime::path);

constexpr unsigned table_size(unsigned names) { return (names + 1) * sizeof(pc::far_pointer); }

} // namespace

name_list::name_list(unsigned capacity)
    : capacity(capacity), used(table_size(capacity)),
      room(std::min({used + capacity * unsigned(sizeof(runtime::path)), largest_block,
                     pc::largest_free_paragraphs() * pc::paragraph_size})),
      block(room) {}

bool name_list::add(const runtime::path& name) {
    const unsigned bytes = name.size() + 1;
    if (count == capacity)
        return false;
    if (!block || used + bytes > room) {
        was_short = true;
        return false;
    }
    const pc::far_pointer stored = block.at() + used;
    pc::far_copy(stored, pc::address_of(&name), bytes);
    pc::far_write(table() + count * sizeof stored, std::array{stored, pc::far_pointer{}});
    used += bytes;
    ++count;
    return true;
}

runtime::path name_list::operator[](unsigned index) const {
    const auto stored = pc::far_read<pc::far_pointer>(table() + index * sizeof(pc::far_pointer));
    return runtime::path(pc::far_read<runtime::path>(stored).view());
}

} // namespace core
