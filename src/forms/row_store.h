#pragma once

#include "pc/far_block.h"

#include <cstddef>

namespace forms {

/// Records of one size in a far block that grows with them.
class row_store {
public:
    explicit row_store(std::size_t row_size) : row_size(row_size) {}

    int size() const { return count; }
    void clear() { count = 0; }

    /// With the next, false when DOS has no memory; then nothing has changed.
    [[nodiscard]] bool reserve(int rows);
    [[nodiscard]] bool insert(int index, const void* row);

    void erase(int index);
    void read(int index, void* row) const;
    void write(int index, const void* row);

private:
    pc::far_pointer address(int index) const { return block.at(index * row_size); }

    pc::far_block block;
    std::size_t row_size;
    int count = 0;
    int capacity = 0;
};

} // namespace forms
