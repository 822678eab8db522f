#pragma once

// A super VGA shows its 256-colour screen to the processor one 64 KB bank at a time, each chip by means of its own.
// In every other display type these do nothing.

namespace graphics {

constexpr unsigned bank_size = 0x10000;

/// Touches the chip only when the bank changes.
void select_bank(unsigned bank);

/// Selects bank 0, and answers what the chip's bank registers held, in a form that only `restore_banking` understands.
unsigned take_over_banking();
void restore_banking(unsigned contents);

} // namespace graphics
