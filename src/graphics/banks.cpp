#include "graphics/banks.h"

#include "graphics/display_types.h"
#include "graphics/vga_registers.h"
#include "pc/interrupt.h"
#include "pc/ports.h"

namespace graphics {
namespace {

using records::vga_chip;

/// Contents: the offset register, and above it the lock register.
namespace paradise {

constexpr pc::indexed_register offset{controller_port, 0x09};
constexpr pc::indexed_register lock{controller_port, 0x0F};
constexpr std::uint8_t unlocked = 0x05;
constexpr unsigned offset_unit = 0x1000;

constexpr unsigned contents_for(unsigned bank) { return bank * (bank_size / offset_unit); }

unsigned read() {
    const std::uint8_t lock_state = lock.read();
    lock.write(unlocked);
    const std::uint8_t value = offset.read();
    lock.write(lock_state);
    return pc::word_of(lock_state, value);
}

void write(unsigned contents) {
    lock.write(unlocked);
    offset.write(pc::low_byte(contents));
    lock.write(pc::high_byte(contents));
}

} // namespace paradise

/// Contents: the one register, with a bank for reading and one for writing.
namespace tseng {

constexpr std::uint16_t segment_select = 0x3CD;
constexpr unsigned segments_of_64k = 0x40;

constexpr unsigned contents_for(unsigned bank) { return segments_of_64k | bank << 3 | bank; }

} // namespace tseng

/// Contents: bits of three registers, each in its own place, and whether the extensions are on.
namespace video7 {

constexpr pc::indexed_register extensions{sequencer_port, 0x06};
constexpr pc::indexed_register bank_select{sequencer_port, 0xF6};
constexpr pc::indexed_register page_select{sequencer_port, 0xF9};
constexpr std::uint16_t read_miscellaneous = 0x3CC;
constexpr std::uint16_t write_miscellaneous = 0x3C2;
constexpr std::uint8_t enable = 0xEA;
constexpr std::uint8_t disable = 0xAE;

constexpr unsigned page_select_bit = 0x01;
constexpr unsigned enabled_bit = 0x02;
constexpr unsigned miscellaneous_bit = 0x20;
constexpr unsigned bank_select_bits = 0x0F;   ///< kept in the high byte
constexpr unsigned second_256k = 0b0101 << 8; ///< for reading and for writing

constexpr unsigned contents_for(unsigned bank) {
    return (bank & 1) | (bank & 2 ? miscellaneous_bit : 0) | (bank & 4 ? second_256k : 0);
}

unsigned read() {
    const bool enabled = extensions.read() & 1;
    extensions.write(enable);
    unsigned contents = (bank_select.read() & bank_select_bits) << 8;
    contents |= page_select.read() & page_select_bit;
    extensions.write(enabled ? enable : disable);
    return contents | (pc::in8(read_miscellaneous) & miscellaneous_bit) | (enabled ? enabled_bit : 0);
}

void write(unsigned contents) {
    extensions.write(enable);
    page_select.write(contents & page_select_bit);
    pc::out8(write_miscellaneous, (pc::in8(read_miscellaneous) & ~miscellaneous_bit) | (contents & miscellaneous_bit));
    bank_select.write((bank_select.read() & ~bank_select_bits) | pc::high_byte(contents));
    extensions.write(contents & enabled_bit ? enable : disable);
}

} // namespace video7

/// Contents: the bank's bits of the one register.
namespace ati {

constexpr pc::far_pointer port_in_rom = pc::far_at(0xC000, 0x10);
constexpr unsigned bank_bits = 0x1E;

constexpr unsigned contents_for(unsigned bank) { return bank << 1; }

pc::indexed_register page_select() { return {pc::peek16(port_in_rom), 0xB2}; }

// The chip forgets the index after each access, so no interrupt handler may come between the two.

unsigned read() {
    const pc::interrupts_held held;
    return page_select().read() & bank_bits;
}

void write(unsigned contents) {
    const pc::interrupts_held held;
    const pc::indexed_register select = page_select();
    select.write((select.read() & ~bank_bits) | contents);
}

} // namespace ati

constexpr std::uint8_t unknown_bank = 0xFF;
std::uint8_t current_bank = unknown_bank;

vga_chip banking_chip() { return display.type.layout == memory_layout::linear ? display.type.chip : vga_chip::generic; }

unsigned contents_for(unsigned bank) {
    switch (display.type.chip) {
    case vga_chip::paradise: return paradise::contents_for(bank);
    case vga_chip::tseng: return tseng::contents_for(bank);
    case vga_chip::video7: return video7::contents_for(bank);
    default: return ati::contents_for(bank);
    }
}

} // namespace

void select_bank(unsigned bank) {
    if (bank == current_bank)
        return;
    restore_bank_registers(contents_for(bank));
    current_bank = bank;
}

unsigned read_bank_registers() {
    switch (banking_chip()) {
    case vga_chip::paradise: return paradise::read();
    case vga_chip::tseng: return pc::in8(tseng::segment_select);
    case vga_chip::video7: return video7::read();
    case vga_chip::ati: return ati::read();
    default: return 0;
    }
}

void restore_bank_registers(unsigned contents) {
    current_bank = unknown_bank;
    switch (banking_chip()) {
    case vga_chip::paradise: return paradise::write(contents);
    case vga_chip::tseng: return pc::out8(tseng::segment_select, contents);
    case vga_chip::video7: return video7::write(contents);
    case vga_chip::ati: return ati::write(contents);
    default: return;
    }
}

} // namespace graphics
