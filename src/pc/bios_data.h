#pragma once

#include "pc/far_memory.h"

/// The variables that the BIOS keeps at fixed addresses.
namespace pc::bios_data {

constexpr std::uint16_t segment = 0x40;

constexpr far_pointer printer_ports = far_at(segment, 0x08); ///< a word for each of LPT1 to LPT3; 0 where none
constexpr far_pointer shift_flags = far_at(segment, 0x17);
constexpr far_pointer diskette_motors = far_at(segment, 0x3F);
constexpr far_pointer video_mode = far_at(segment, 0x49);
constexpr far_pointer screen_columns = far_at(segment, 0x4A);
constexpr far_pointer page_size = far_at(segment, 0x4C);        ///< word
constexpr far_pointer page_start = far_at(segment, 0x4E);       ///< word
constexpr far_pointer cursor_positions = far_at(segment, 0x50); ///< a word for each page
constexpr far_pointer cursor_shape = far_at(segment, 0x60);     ///< word
constexpr far_pointer active_page = far_at(segment, 0x62);
constexpr far_pointer crt_port = far_at(segment, 0x63);         ///< word
constexpr far_pointer mode_control = far_at(segment, 0x65);     ///< a copy of the CGA's register
constexpr far_pointer cga_colors = far_at(segment, 0x66);       ///< what the CGA's colour-select register was given
constexpr far_pointer tick_count = far_at(segment, 0x6C);       ///< 18.2 to the second
constexpr far_pointer break_flag = far_at(segment, 0x71);       ///< bit 7 set by Ctrl-Break, which DOS may act on
constexpr far_pointer printer_timeouts = far_at(segment, 0x78); ///< seconds that the BIOS waits for each busy port
constexpr far_pointer last_screen_row = far_at(segment, 0x84);  ///< EGA and VGA only
constexpr far_pointer cell_height = far_at(segment, 0x85);      ///< likewise
constexpr far_pointer ega_state = far_at(segment, 0x87);        ///< likewise

} // namespace pc::bios_data
