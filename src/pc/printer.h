#pragma once

#include <cstdint>

namespace pc {

// Port 0 is LPT1.

/// The BIOS found no such port when the machine started; its printer calls then answer as if all were well.
bool printer_port_exists(unsigned port);

enum class printer_state : std::uint8_t { ready, busy, not_ready };

/// Not ready when the printer is off line, out of paper, in error or has let the BIOS time out.
printer_state printer_status(unsigned port);

/// How long the BIOS waits for a busy printer before it gives up, in ticks.
unsigned printer_patience(unsigned port);

/// False when the printer is off line, out of paper or stays busy for too long. The BIOS waits for a busy printer
/// without looking at the keyboard, so ask `printer_status` first.
[[nodiscard]] bool print_byte(unsigned port, std::uint8_t byte);

} // namespace pc
