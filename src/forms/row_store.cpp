/*
 * Keeps records packed in a far block, where inserting and erasing shift the later rows one at a
 * time.
 */
#include "forms/row_store.h"

#include <utility>

namespace forms {
namespace {

constexpr int smallest_capacity = 16;

} // namespace

bool row_store::reserve(int rows) {
    if (rows <= capacity)
        return true;
    // Asks for more than needed, so that few inserts have to move the block: the first row makes
    // room for 18, the 19th for 54.
    const int wanted = 2 * rows + smallest_capacity;
    pc::far_block larger(wanted * row_size);
    if (!larger)
        return false;
    // Row by row, since the whole may be more than a segment.
    for (int index = 0; index < count; ++index)
        pc::far_copy(larger.at(index * row_size), address(index), row_size);
    block = std::move(larger);
    capacity = wanted;
    return true;
}

bool row_store::insert(int index, const void* row) {
    if (!reserve(count + 1))
        return false;
    // Goes from the end down, so that each row is moved before its place is overwritten.
    for (int target = count++; target > index; --target)
        pc::far_copy(address(target), address(target - 1), row_size);
    write(index, row);
    return true;
}

void row_store::erase(int index) {
    for (--count; index < count; ++index)
        pc::far_copy(address(index), address(index + 1), row_size);
}

void row_store::read(int index, void* row) const { pc::far_copy(pc::address_of(row), address(index), row_size); }

void row_store::write(int index, const void* row) { pc::far_copy(address(index), pc::address_of(row), row_size); }

} // namespace forms
