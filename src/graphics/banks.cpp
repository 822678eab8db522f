/*
 * Switches the 64 KB bank of a super VGA by packing a chip's bank registers into one number.
 * contents_for builds that number for a bank, and exchange_contents writes it and answers the old
 * one in the same layout, so that restore_banking can hand it back unchanged. current_bank lets
 * select_bank skip needless writes.
 */
#include "graphics/banks.h"

#include "graphics/display_types.h"
#include "graphics/svga_registers.h"
#include "pc/interrupt.h"

namespace graphics {
namespace {

using records::vga_chip;

// Makes the next select_bank go to the chip, whatever was selected before.
constexpr std::uint8_t unknown_bank = 0xFF;
std::uint8_t current_bank = unknown_bank;

/// Puts some bits into a register and answers those that were there.
unsigned exchange(pc::indexed_register target, unsigned bits, unsigned mask = all_bits) {
    const unsigned old = target.read();
    // Bits outside the mask keep their value: with 0xA5 in the register, bits 0x03 and mask 0x0F
    // write 0xA3 and answer 0x05.
    target.write((old & ~mask) | (bits & mask));
    return old & mask;
}

// Each chip's `exchange` gives its bank registers new contents and answers the old ones.

/// The bank's start, and above it the lock.
unsigned exchange_paradise(unsigned contents) {
    using namespace paradise;
    // The lock is opened before the bank start is touched and gets its new state last, from the
    // high byte.
    const unsigned old_lock = exchange(lock, unlocked);
    const unsigned old_start = exchange(bank_start, contents);
    lock.write(pc::high_byte(contents));
    return old_lock << 8 | old_start;
}

unsigned exchange_tseng(unsigned contents) {
    const unsigned old = pc::in8(tseng::bank_port);
    pc::out8(tseng::bank_port, contents);
    return old;
}

constexpr unsigned video7_enabled_bit = 0x02;

/// The single bits in their own places, and above them those of `bank_select`.
unsigned exchange_video7(unsigned contents) {
    using namespace video7;
    // The extensions are opened first and set to their final state last, after the other
    // registers. The lowest bit of the old value tells whether they were open.
    unsigned old = exchange(extensions, enable) % 2 * video7_enabled_bit;
    old |= exchange(page_select, contents & page_select_bit) & page_select_bit;
    const unsigned miscellaneous = pc::in8(read_miscellaneous);
    pc::out8(write_miscellaneous, (miscellaneous & ~miscellaneous_bit) | (contents & miscellaneous_bit));
    old |= miscellaneous & miscellaneous_bit;
    old |= exchange(bank_select, contents >> 8, bank_select_bits) << 8;
    extensions.write(contents & video7_enabled_bit ? enable : disable);
    return old;
}

unsigned exchange_ati(unsigned contents) {
    // No interrupt handler may come between reading the register and writing it back.
    const pc::interrupts_held held;
    return exchange(ati::extended_register(ati::page_select), contents, ati::bank_bits);
}

unsigned exchange_contents(unsigned contents) {
    // Forgotten on every path, so after a takeover or a restore the next select_bank writes to the
    // chip again.
    current_bank = unknown_bank;
    if (display.type.layout != memory_layout::linear)
        return 0;
    switch (display.type.chip) {
    case vga_chip::paradise: return exchange_paradise(contents);
    case vga_chip::tseng: return exchange_tseng(contents);
    case vga_chip::video7: return exchange_video7(contents);
    case vga_chip::ati: return exchange_ati(contents);
    default: return 0;
    }
}

// The layout has to match what the chip's own exchange function takes apart. For Tseng the bank
// stands twice, so bank 5 gives 0x2D below the size bits. For Video7 its three bits go to three
// registers: bank 6 sets the miscellaneous bit and the second 256 KB, but not the page bit.
unsigned contents_for(unsigned bank) {
    switch (display.type.chip) {
    case vga_chip::paradise: return paradise::locked << 8 | bank * (bank_size / paradise::bank_start_unit);
    case vga_chip::tseng: return tseng::banks_of_64k | bank << 3 | bank;
    case vga_chip::video7:
        return (bank & 1) | (bank & 2 ? video7::miscellaneous_bit : 0) | (bank & 4 ? video7::second_256k << 8 : 0);
    default: return bank << 1;
    }
}

} // namespace

void select_bank(unsigned bank) {
    if (bank == current_bank)
        return;
    exchange_contents(contents_for(bank));
    // Set after the exchange, which has just cleared it.
    current_bank = bank;
}

unsigned take_over_banking() { return exchange_contents(contents_for(0)); }

void restore_banking(unsigned contents) { exchange_contents(contents); }

} // namespace graphics
