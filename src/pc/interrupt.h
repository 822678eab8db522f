#pragma once

#include "pc/far_memory.h"

#include <bit>
#include <cstdint>

namespace pc {

/// The software interrupts through which DOS, the BIOS and the drivers are called.
enum class service : std::uint8_t {
    video = 0x10,
    equipment = 0x11,
    keyboard = 0x16,
    printer = 0x17,
    dos = 0x21,
    dos_idle = 0x28,
    fast_console = 0x29,
    mouse = 0x33,
    ems = 0x67,
};

constexpr std::uint8_t low_byte(unsigned word) { return std::uint8_t(word); }
constexpr std::uint8_t high_byte(unsigned word) { return std::uint8_t(word >> 8); }
constexpr std::uint16_t word_of(unsigned high, unsigned low) { return std::uint16_t(high << 8 | (low & 0xFF)); }

/// What a service is given and what it answers. gateway.s knows this layout.
struct registers {
    std::uint16_t ax = 0;
    std::uint16_t bx = 0;
    std::uint16_t cx = 0;
    std::uint16_t dx = 0;
    std::uint16_t si = 0;
    std::uint16_t di = 0;
    std::uint16_t bp = 0;
    std::uint16_t ds = 0;
    std::uint16_t es = 0;
    std::uint16_t flags = 0; ///< answer only

    static constexpr std::uint16_t carry_flag = 0x01;
    static constexpr std::uint16_t zero_flag = 0x40;

    constexpr bool carry() const { return flags & carry_flag; }
    constexpr bool zero() const { return flags & zero_flag; }
};

/// The gateway: makes the interrupt with these registers and leaves the answer in them.
extern "C" void interrupt(service number, registers& values);

// The rest are shorthands. Arguments and results that fit in three registers and in two cost their callers a third of
// the code that others do.

/// The part of an answer that most calls need.
struct reply {
    std::uint16_t ax;
    std::uint16_t flags;
    std::uint16_t dx;
    std::uint16_t bx;

    constexpr bool carry() const { return flags & registers::carry_flag; }
    constexpr bool zero() const { return flags & registers::zero_flag; }
};

/// Each argument holds two words, the one named first in its lower half. ES gets the same as DS.
reply call_packed(std::uint32_t ax_service, std::uint32_t bx_cx, std::uint32_t dx_ds);

[[gnu::always_inline]] constexpr std::uint32_t packed(unsigned low, unsigned high) {
    return high << 16 | (low & 0xFFFF);
}

[[gnu::always_inline]] inline reply call(service number, unsigned ax, unsigned bx = 0, unsigned cx = 0,
                                         unsigned dx = 0) {
    return call_packed(packed(ax, unsigned(number)), packed(bx, cx), packed(dx, 0));
}

/// A DOS function that takes an address in DS:DX.
[[gnu::always_inline]] inline reply call_dos(unsigned ax, far_pointer ds_dx, unsigned cx = 0, unsigned bx = 0) {
    return call_packed(packed(ax, unsigned(service::dos)), packed(bx, cx), std::bit_cast<std::uint32_t>(ds_dx));
}

/// A function of the video BIOS or the mouse driver that takes an address in ES:DX. `bx_cx` is `packed`.
[[gnu::always_inline]] inline void call_with_buffer(service number, unsigned ax, far_pointer es_dx,
                                                    std::uint32_t bx_cx) {
    call_packed(packed(ax, unsigned(number)), bx_cx, std::bit_cast<std::uint32_t>(es_dx));
}

/// For a function that answers in other registers than a `reply` has.
registers query(service number, unsigned ax, unsigned bx = 0);

/// A DOS function that answers with an address in ES:BX.
far_pointer ask_dos_for_address(unsigned ax);

} // namespace pc
