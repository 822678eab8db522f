#pragma once

// A super VGA shows its 256-colour screen to the processor one 64 KB bank at a time, each chip by means of its own.
// In every other display type these do nothing.

namespace graphics {

constexpr unsigned bank_size = 0x10000;

/// Writes to the chip only when the bank changes.
void select_bank(unsigned bank);

/// What the chip's bank registers hold, in a form that only `restore_bank_registers` understands.
unsigned read_bank_registers();
void restore_bank_registers(unsigned contents);

} // namespace graphics
