#include "pc/aborts.h"

#include "pc/process.h"

// In abort_handlers.s. The last is no code but the place of an address.
extern "C" void on_ctrl_break();
extern "C" void on_ctrl_c();
extern "C" void on_critical_error_answer();
extern "C" void critical_error_question();

namespace pc {
namespace {

/// The program's start leaves no copy of it in the PSP.
constinit far_pointer inherited_ctrl_break{};

far_pointer inherited_handler(psp_offset place) { return far_read<far_pointer>(far_at(current_psp(), place)); }

} // namespace

void catch_aborts() {
    far_write(address_of_code(critical_error_question), inherited_handler(psp_critical_error_handler));
    set_interrupt_vector(ctrl_c_interrupt, address_of_code(on_ctrl_c));
    set_interrupt_vector(critical_error_interrupt, address_of_code(on_critical_error_answer));
    if (const far_pointer own = address_of_code(on_ctrl_break); interrupt_vector(ctrl_break_interrupt) != own) {
        inherited_ctrl_break = interrupt_vector(ctrl_break_interrupt);
        set_interrupt_vector(ctrl_break_interrupt, own);
    }
}

void allow_aborts() {
    set_interrupt_vector(ctrl_c_interrupt, inherited_handler(psp_ctrl_c_handler));
    set_interrupt_vector(critical_error_interrupt, inherited_handler(psp_critical_error_handler));
    allow_ctrl_break();
}

void allow_ctrl_break() { set_interrupt_vector(ctrl_break_interrupt, inherited_ctrl_break); }

} // namespace pc
