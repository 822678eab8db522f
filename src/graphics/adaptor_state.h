#pragma once

#include "runtime/scope.h"

#include <array>
#include <cstdint>

namespace graphics {

/// The registers that decide what an access to video memory does. An EGA's cannot be read: they count as the BIOS
/// sets them.
struct adaptor_state {
    std::array<std::uint8_t, 9> controller;
    std::uint8_t controller_index;
    std::uint8_t map_mask;
    std::uint8_t sequencer_index;
    std::uint16_t bank;

    void keep();
    void restore() const;
};

/// Makes video memory plain to read and write until the end of the scope, whatever state the interrupted program left
/// the adaptor in, and then puts that state back. The kit's operations open their own, except `xor_pixel`.
class screen_access : runtime::pinned {
public:
    screen_access();
    ~screen_access() { found.restore(); }

private:
    adaptor_state found;
};

} // namespace graphics
