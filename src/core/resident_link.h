#pragma once

#include "pc/far_memory.h"
#include "records/resident_block.h"
#include "records/settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

// LVMAIN looks for the resident part once, at its start, and keeps it suspended until its end.

namespace core {

/// Asks for the resident part and, when it answers, copies its settings over `Data` and suspends it.
void tsr_find();

/// The remembered answer; false again after a removal. It never touches `Data`.
bool tsr_present();

/// Whether LVTSR is still waiting for this run to complete its installation.
bool tsr_awaits_installation();

/// The same, with an error message when there is no resident part.
bool require_tsr();

/// Whether the resident part works once this program ends: it is installed, or its installation was asked for.
bool tsr_stays_active();

/// False, with an error message, for a resident part that its installer had to leave inactive: it cannot be
/// installed again until the machine restarts.
bool tsr_may_install();

/// For after a child program, which may have resumed or removed the resident part.
void tsr_find_again();

// What follows does nothing without a resident part.

/// Lets the resident part's hot keys, watch and idle work run again.
void tsr_resume();

/// What `tsr_resume` does, for code that runs when the rest of the program is gone: set each hooked record's `active`
/// by `wants_active`.
struct resident_wake_up {
    pc::far_pointer block; ///< null without a resident part
    std::array<bool, std::tuple_size_v<decltype(records::resident_block::vector)>> wants_active;
};

resident_wake_up tsr_wake_up();

void tsr_push_settings();

/// Hands the watch, auto view and sound switches of `live_flags` over, with the method that is to pace the watch.
void tsr_set_watch_switches(records::poll_method method);

/// The switches, with the watch and auto view as the resident part has them now: its pop-up menu flips the two
/// without the settings knowing.
runtime::flags<records::option> tsr_watch_switches(runtime::flags<records::option> switches);

/// Pushes the settings and, for a resident part that is to stay, hooks the interrupts that they call for.
void tsr_update();

/// Acts on `install_state` at the end of a run: installs or updates the resident part, or drops one that nobody asked
/// to stay. False when there are no settings to install it with.
bool tsr_install_or_remove();

// What follows needs a resident part.

constexpr int vector_taken_over = -1;

/// The first interrupt that the resident part hooked and that another program has hooked since. The resident part
/// cannot leave the chain from under that program, which must go first.
std::optional<std::uint8_t> tsr_taken_over_interrupt();

/// Answers 0, DOS's error code for memory that could not be freed, or `vector_taken_over`, in which case nothing has
/// changed. Otherwise the resident part is gone and `install_state` says so; the settings stay.
int tsr_remove();

/// A copy of the resident block as it is now.
records::resident_block tsr_block();

/// Where the resident part keeps its own copy of this field of `Data`.
pc::far_pointer tsr_address_of(const void* field);

/// The resident part's value of a field of `Data`.
template <typename Field> Field tsr_read(const Field& field) { return pc::far_read<Field>(tsr_address_of(&field)); }

/// Sets the resident part's copy of a field of `Data`; the field itself stays as it is.
template <typename Field> void tsr_write(const Field& field, const std::type_identity_t<Field>& value) {
    pc::far_write(tsr_address_of(&field), value);
}

/// Has the resident part run the action at once, and returns when it is done.
void tsr_request(records::pending_action action);

} // namespace core
