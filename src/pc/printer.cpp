#include "pc/printer.h"

#include "pc/bios_data.h"
#include "pc/interrupt.h"

namespace pc {
namespace {

enum function : std::uint16_t { send_byte = 0x0000, read_status = 0x0200 };

enum status : std::uint8_t { timed_out = 0x01, io_error = 0x08, out_of_paper = 0x20 };

bool call_printer(unsigned port, unsigned ax) {
    return !(high_byte(call(service::printer, ax, 0, 0, port).ax) & (timed_out | io_error | out_of_paper));
}

} // namespace

bool printer_port_exists(unsigned port) {
    return pc::peek16(bios_data::printer_ports + port * sizeof(std::uint16_t)) != 0;
}

bool printer_ready(unsigned port) { return call_printer(port, read_status); }

bool print_byte(unsigned port, std::uint8_t byte) { return call_printer(port, send_byte | byte); }

} // namespace pc
