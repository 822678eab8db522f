#pragma once

#include "graphics/vga_registers.h"
#include "pc/far_memory.h"
#include "pc/ports.h"

// What each super-VGA chip adds to the VGA's registers.

namespace graphics {

namespace paradise {

constexpr pc::indexed_register bank_start{controller_port, 0x09};
constexpr unsigned bank_start_unit = 0x1000;

constexpr pc::indexed_register lock{controller_port, 0x0F};
constexpr std::uint8_t locked = 0x00;
constexpr std::uint8_t unlocked = 0x05;

} // namespace paradise

namespace tseng {

/// Holds a bank for writing and, above it, one for reading.
constexpr std::uint16_t bank_port = 0x3CD;
constexpr unsigned banks_of_64k = 0x40;

} // namespace tseng

namespace video7 {

/// Reads as 1 while the extensions are enabled.
constexpr pc::indexed_register extensions{sequencer_port, 0x06};
constexpr std::uint8_t enable = 0xEA;
constexpr std::uint8_t disable = 0xAE;

// The three bits of a bank's number lie in three registers.

constexpr pc::indexed_register page_select{sequencer_port, 0xF9};
constexpr unsigned page_select_bit = 0x01;

constexpr std::uint16_t read_miscellaneous = 0x3CC;
constexpr std::uint16_t write_miscellaneous = 0x3C2;
constexpr unsigned miscellaneous_bit = 0x20;

constexpr pc::indexed_register bank_select{sequencer_port, 0xF6};
constexpr unsigned bank_select_bits = 0x0F;
constexpr unsigned second_256k = 0b0101; ///< for reading and for writing

} // namespace video7

namespace ati {

/// The chip forgets the index after each access, so hold interrupts while using one.
inline pc::indexed_register extended_register(std::uint8_t index) {
    constexpr pc::far_pointer port_in_rom = pc::far_at(0xC000, 0x10);
    return {pc::peek16(port_in_rom), index};
}

constexpr std::uint8_t page_select = 0xB2;
constexpr unsigned bank_bits = 0x1E;

} // namespace ati

} // namespace graphics
