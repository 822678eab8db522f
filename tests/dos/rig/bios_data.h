/*
 * Gives the linear addresses of variables in segment 0x40 for reading and writing guest memory
 * from outside, so that offset 0x6c becomes 0x400 + 0x6c = 0x46c.
 */
#pragma once

#include "rig/emulator.h"

/// Where the BIOS keeps its variables.
namespace rig::bios_data {

inline constexpr address shift_flags = linear(0x40, 0x17);
// The head and tail are 16-bit offsets into the same segment, and the keyboard buffer is empty
// when they are equal.
inline constexpr address key_head = linear(0x40, 0x1a);
inline constexpr address key_tail = linear(0x40, 0x1c);
inline constexpr address video_mode = linear(0x40, 0x49);
inline constexpr address columns = linear(0x40, 0x4a);
inline constexpr address page_size = linear(0x40, 0x4c);
inline constexpr address page_start = linear(0x40, 0x4e);
inline constexpr address cursor_places = linear(0x40, 0x50);
inline constexpr address cursor_shape = linear(0x40, 0x60);
inline constexpr address active_page = linear(0x40, 0x62);
inline constexpr address crt_port = linear(0x40, 0x63);
inline constexpr address tick_count = linear(0x40, 0x6c);
inline constexpr address break_flag = linear(0x40, 0x71);
inline constexpr address printer_timeouts = linear(0x40, 0x78);
inline constexpr address last_row = linear(0x40, 0x84);

} // namespace rig::bios_data
