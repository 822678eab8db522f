#include "pc/aborts.h"

#include "pc/process.h"

// In abort_handlers.s. The last is no code but the place of an address.
extern "C" void on_ctrl_break();
extern "C" void on_ctrl_c();
extern "C" void on_critical_error_answer();
extern "C" void critical_error_question();

namespace pc {
namespace {

constinit taken_vector ctrl_break{ctrl_break_interrupt};
constinit taken_vector ctrl_c{ctrl_c_interrupt};
constinit taken_vector critical_error{critical_error_interrupt};

/// Where DOS keeps the handler that it puts back when the program ends.
far_pointer inherited_handler(psp_offset place) { return far_read<far_pointer>(far_at(current_psp(), place)); }

} // namespace

void catch_aborts() {
    far_write(address_of_code(critical_error_question), inherited_handler(psp_critical_error_handler));
    ctrl_c.take(address_of_code(on_ctrl_c));
    critical_error.take(address_of_code(on_critical_error_answer));
    ctrl_break.take(address_of_code(on_ctrl_break));
}

void allow_aborts() {
    ctrl_c.give_back();
    critical_error.give_back();
    allow_ctrl_break();
}

void allow_ctrl_break() { ctrl_break.give_back(); }

} // namespace pc
