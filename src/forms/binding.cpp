/*
 * Reads and writes variables of up to the size of an int through their address, widening and
 * narrowing as needed.
 */
#include "forms/binding.h"

#include <bit>
#include <cstring>

namespace forms {

static_assert(std::endian::native == std::endian::little);

int integer_ref::get() const {
    unsigned bits = 0;
    std::memcpy(&bits, address, size);
    // For a signed byte, 0xFF ^ 0x80 is 0x7F, and taking 0x80 away gives -1; unsigned values pass
    // unchanged.
    const unsigned sign = is_signed ? 1U << (8 * size - 1) : 0;
    return int((bits ^ sign) - sign);
}

void integer_ref::set(int value) const { std::memcpy(address, &value, size); }

} // namespace forms
