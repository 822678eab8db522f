#pragma once

#include "pc/far_memory.h"
#include "pc/file.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace pc {

unsigned largest_free_paragraphs();

/// The segment of a new block as near the top of memory as it can be, or 0.
std::uint16_t allocate_highest(std::size_t bytes);

bool resize_memory(std::uint16_t segment, unsigned paragraphs);
dos_error free_memory(std::uint16_t segment);

/// Memory from DOS, outside the data segment. It is false when DOS had none.
class far_block {
public:
    far_block() = default;
    explicit far_block(std::size_t bytes);
    far_block(far_block&& other) noexcept : segment(std::exchange(other.segment, 0)) {}
    ~far_block();

    far_block& operator=(far_block&& other) noexcept {
        std::swap(segment, other.segment);
        return *this;
    }

    explicit operator bool() const { return segment != 0; }

    /// A pointer with an offset below 16, so that nearly a whole segment lies ahead of it.
    far_pointer at(std::size_t position = 0) const {
        return far_at(segment + position / paragraph_size, position % paragraph_size);
    }

private:
    std::uint16_t segment = 0;
};

} // namespace pc
