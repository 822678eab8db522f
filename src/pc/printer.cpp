/*
 * Asks the BIOS for a printer's status and sends it bytes. Both go through `call_printer`, which
 * returns the status byte from AH, and `is_fault` judges it for both.
 */
#include "pc/printer.h"

#include "pc/bios_data.h"
#include "pc/interrupt.h"

namespace pc {
namespace {

enum function : std::uint16_t { send_byte = 0x0000, read_status = 0x0200 };

enum status : std::uint8_t {
    timed_out = 0x01,
    io_error = 0x08,
    selected = 0x10,
    out_of_paper = 0x20,
    not_busy = 0x80,
};

std::uint8_t call_printer(unsigned port, unsigned ax) { return high_byte(call(service::printer, ax, 0, 0, port).ax); }

// `selected` counts when it is missing: 0x90 is ready, 0x10 busy, and 0x80 a fault because the
// printer is off line.
constexpr bool is_fault(std::uint8_t status) {
    return (status & (timed_out | io_error | out_of_paper)) || !(status & selected);
}

} // namespace

// The BIOS keeps a word with the I/O address per port, 0 where it found none.
bool printer_port_exists(unsigned port) {
    return pc::peek16(bios_data::printer_ports + port * sizeof(std::uint16_t)) != 0;
}

printer_state printer_status(unsigned port) {
    const std::uint8_t status = call_printer(port, read_status);
    if (is_fault(status))
        return printer_state::not_ready;
    return status & not_busy ? printer_state::ready : printer_state::busy;
}

// A timeout of 20 seconds gives 360 ticks.
unsigned printer_patience(unsigned port) {
    constexpr unsigned ticks_in_a_second = 18; // and a fifth, which does not matter here
    return peek8(bios_data::printer_timeouts + port) * ticks_in_a_second;
}

bool print_byte(unsigned port, std::uint8_t byte) { return !is_fault(call_printer(port, send_byte | byte)); }

} // namespace pc
