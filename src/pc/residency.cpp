/*
 * Gives a resident program what it needs to work inside another one. `indos_address`,
 * `interrupts_in_service` and `disk_at_work` help it tell whether this is a bad moment. The PSP,
 * break checking and the extended error are state that DOS keeps for whichever program is running,
 * so the calls here let it be changed and put back.
 */
#include "pc/residency.h"

#include "pc/bios_data.h"
#include "pc/interrupt.h"
#include "pc/ports.h"

namespace pc {
namespace {

enum function : std::uint16_t {
    keep_program = 0x3100,
    get_break_checking = 0x3300,
    put_break_checking = 0x3301,
    get_indos_address = 0x3400,
    force_duplicate = 0x4600,
    set_psp = 0x5000,
    get_extended_error = 0x5900,
    set_extended_error = 0x5D0A,
};

enum standard_handle : std::uint16_t { standard_input, standard_output, standard_error };

constexpr std::uint16_t interrupt_controller = 0x20;
enum controller_command : std::uint8_t { show_requests = 0x0A, show_in_service = 0x0B, end_timer_interrupt = 0x60 };

constexpr std::uint8_t any_motor = 0x0F;

/// Reading this copy of the status does not acknowledge the disk's interrupt.
constexpr std::uint16_t hard_disk_status = 0x3F6;
constexpr std::uint8_t hard_disk_busy = 0x80;
constexpr std::uint8_t no_such_port = 0xFF;

} // namespace

far_pointer indos_address() { return ask_dos_for_address(get_indos_address); }

void set_current_psp(std::uint16_t psp) { call(service::dos, set_psp, psp); }

bool break_checking() { return low_byte(call(service::dos, get_break_checking).dx); }

// The flag travels in DL, hence the two zeros for BX and CX.
void set_break_checking(bool on) { call(service::dos, put_break_checking, 0, 0, on); }

void extended_error::read() {
    const pc::registers answer = query(service::dos, get_extended_error);
    // DOS expects the words in this order. The last three of the eleven become 0.
    registers = {answer.ax, answer.bx, answer.cx, answer.dx, answer.si, answer.di, answer.ds, answer.es};
}

void extended_error::write() const { call_dos(set_extended_error, address_of(this)); }

void announce_idle() { call(service::dos_idle, 0); }

// Duplicating onto an open handle makes DOS close that handle first.
void undo_redirection() {
    call(service::dos, force_duplicate, standard_error, standard_input);
    call(service::dos, force_duplicate, standard_error, standard_output);
}

void stay_resident(unsigned paragraphs, std::uint8_t exit_code) {
    call(service::dos, keep_program | exit_code, 0, 0, paragraphs);
    __builtin_unreachable();
}

// The controller has one port for two registers, and a command picks which is read. Interrupts are
// held so that no handler can change the choice in between, and the usual one is restored
// afterwards.
unsigned interrupts_in_service() {
    const interrupts_held held;
    out8(interrupt_controller, show_in_service);
    const unsigned in_service = in8(interrupt_controller);
    out8(interrupt_controller, show_requests);
    return in_service;
}

// Names the timer's interrupt explicitly, so no other one in service is acknowledged by mistake.
void acknowledge_timer_interrupt() { out8(interrupt_controller, end_timer_interrupt); }

// A port that nothing answers reads as 0xFF, which has the busy bit set; without the check, a
// machine lacking this port would seem busy for ever.
bool disk_at_work() {
    const std::uint8_t status = in8(hard_disk_status);
    return (peek8(bios_data::diskette_motors) & any_motor) || (status != no_such_port && (status & hard_disk_busy));
}

} // namespace pc
