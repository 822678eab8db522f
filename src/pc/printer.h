#pragma once

#include <cstdint>

namespace pc {

// Port 0 is LPT1.

bool printer_ready(unsigned port);

/// False when the printer is off line, out of paper or stays busy for too long.
[[nodiscard]] bool print_byte(unsigned port, std::uint8_t byte);

} // namespace pc
