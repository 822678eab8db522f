#pragma once

#include "runtime/scope.h"

#include <cstdint>

namespace pc {

std::uint8_t in8(std::uint16_t port);
void out8(std::uint16_t port, std::uint8_t value);
void out16(std::uint16_t port, std::uint16_t value);

/// One of the many registers behind a pair of ports: the first port picks the register, the second holds its value.
struct indexed_register {
    std::uint16_t port;
    std::uint8_t index;

    std::uint8_t read() const {
        out8(port, index);
        return in8(port + 1);
    }

    void write(std::uint8_t value) const { out16(port, value << 8 | index); }
};

/// Keeps hardware interrupts away until the end of the scope.
class interrupts_held : runtime::pinned {
public:
    interrupts_held();
    ~interrupts_held();

private:
    std::uint16_t flags = 0;
};

} // namespace pc
