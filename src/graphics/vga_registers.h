#pragma once

#include <cstdint>

// The registers of the EGA and the VGA that stand between the processor and video memory.

namespace graphics {

constexpr std::uint16_t sequencer_port = 0x3C4;
constexpr std::uint16_t controller_port = 0x3CE;

enum sequencer_register : std::uint8_t {
    map_mask_register = 2, ///< the planes that a write reaches
};

enum controller_register : std::uint8_t {
    enable_set_reset_register = 1,
    function_register = 3,
    read_map_register = 4, ///< the plane that a read comes from
    mode_register = 5,
    bit_mask_register = 8,
};

constexpr std::uint8_t all_planes = 0x0F;
constexpr std::uint8_t all_bits = 0xFF;
constexpr std::uint8_t xor_function = 0x18;

/// In this write mode the byte written is a colour for the pixels under the bit mask.
constexpr std::uint8_t color_write_mode = 0x02;
constexpr std::uint8_t read_and_write_mode_bits = 0x0B;

} // namespace graphics
