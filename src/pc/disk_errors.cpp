/*
 * Takes over DOS's critical-error interrupt while a trap lives, and shares with the handler two
 * variables in the code segment that hold the next handler and the last error.
 */
#include "pc/disk_errors.h"

#include "pc/process.h"

// In disk_error_handler.s. The last two are no code but the places of its variables.
extern "C" void on_disk_error();
extern "C" void next_disk_error_handler();
extern "C" void last_disk_error();

namespace pc {

const char* drive_trouble(critical_error code) {
    switch (code) {
    case critical_error::unknown_unit: return "does not exist";
    case critical_error::drive_not_ready: return "is not ready";
    case critical_error::unknown_media:
    case critical_error::sector_not_found: return "does not contain a DOS formatted disk";
    default: return "holds no disk that DOS can read";
    }
}

disk_error_trap::disk_error_trap() : previous(present_handler()) {
    // Within another trap, the chain stays as it is.
    if (previous != own_handler())
        far_write(address_of_code(next_disk_error_handler), previous);
    // The next handler is stored before this switch, so that an error right after it finds where
    // to go.
    set_interrupt_vector(critical_error_interrupt, own_handler());
}

// A trap within another saved the shared handler itself, so its end leaves the outer one working.
disk_error_trap::~disk_error_trap() { set_interrupt_vector(critical_error_interrupt, previous); }

disk_error disk_error_trap::take_error() {
    const auto error = far_read<disk_error>(address_of_code(last_disk_error));
    // Zeros mean handling::none, which a second call answers until another error comes.
    far_write(address_of_code(last_disk_error), disk_error{});
    return error;
}

far_pointer disk_error_trap::own_handler() { return address_of_code(on_disk_error); }

far_pointer disk_error_trap::present_handler() { return interrupt_vector(critical_error_interrupt); }

} // namespace pc
