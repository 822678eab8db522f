#pragma once

#include <cstdint>

namespace pc {

// Port 0 is LPT1.

/// The BIOS found no such port when the machine started; its printer calls then answer as if all were well.
bool printer_port_exists(unsigned port);

bool printer_ready(unsigned port);

/// False when the printer is off line, out of paper or stays busy for too long.
[[nodiscard]] bool print_byte(unsigned port, std::uint8_t byte);

} // namespace pc
