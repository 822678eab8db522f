#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace pc {

/// Memory is handed out, and segments begin, in steps of one paragraph.
constexpr unsigned paragraph_size = 16;

constexpr unsigned paragraphs_for(unsigned bytes) { return (bytes + paragraph_size - 1) / paragraph_size; }

/// An address anywhere in the first megabyte. Ordinary pointers reach only the program's own data segment.
struct far_pointer {
    std::uint16_t offset = 0;
    std::uint16_t segment = 0;

    /// Moves within the segment: the offset wraps.
    [[gnu::noinline]] friend constexpr far_pointer operator+(far_pointer start, unsigned bytes) {
        start.offset += bytes;
        return start;
    }

    constexpr bool is_null() const { return std::bit_cast<std::uint32_t>(*this) == 0; }
    constexpr bool operator==(const far_pointer&) const = default;
};
static_assert(sizeof(far_pointer) == 4);

constexpr far_pointer far_at(unsigned segment, unsigned offset = 0) {
    return {std::uint16_t(offset), std::uint16_t(segment)};
}

/// The far address of an object in the data segment, to hand to DOS, the BIOS or another program.
far_pointer address_of(const void* object);

/// The far address of a function, or of a label that assembly or the linker defines in the code.
far_pointer address_of_code(void (*code)());

// None of these accesses may cross the end of a segment: a real processor faults there.

std::uint8_t peek8(far_pointer address);
std::uint16_t peek16(far_pointer address);
void poke8(far_pointer address, std::uint8_t value);
void poke16(far_pointer address, std::uint16_t value);

extern "C" {
/// Copies front to back, four bytes at a time.
void far_copy(far_pointer target, far_pointer source, std::size_t bytes);
void far_fill8(far_pointer target, std::uint8_t value, std::size_t count);
void far_fill16(far_pointer target, std::uint16_t value, std::size_t count);
}

template <typename T> void far_read(T& object, far_pointer source) {
    static_assert(std::is_trivially_copyable_v<T>);
    far_copy(address_of(&object), source, sizeof object);
}

template <typename T> T far_read(far_pointer source) {
    T object;
    far_read(object, source);
    return object;
}

template <typename T> void far_write(far_pointer target, const T& object) {
    static_assert(std::is_trivially_copyable_v<T>);
    far_copy(target, address_of(&object), sizeof object);
}

} // namespace pc
