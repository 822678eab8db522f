// LVRTL: LVMAIN with most of its code in overlays, and a DOS shell that needs nowhere to swap to.

#include "core/main_run.h"
#include "core/resident_link.h"
#include "forms/display.h"
#include "overlaid/overlay_cache.h"
#include "overlaid/spawn_command.h"
#include "pc/aborts.h"
#include "pc/console.h"
#include "pc/process.h"
#include "screens/setup_ui.h"

/// lvrtl.layout names this function, to keep it and all that it calls out of the overlays.
extern "C" [[gnu::used, gnu::noinline]] void end_without_overlays(std::string_view message) {
    forms::close_display();
    // This may follow a child program straight away, and the child may have removed the resident part.
    core::tsr_find_again();
    core::tsr_resume();
    pc::print(message);
    // It gives back only what the run has taken, so it serves before the run has caught aborts too.
    pc::allow_aborts();
    pc::exit_program(1);
}

extern "C" [[gnu::used]] int program_main() {
    overlaid::start_overlays(end_without_overlays);
    return core::run_main([] { return screens::run_setup_ui(overlaid::spawn_command); });
}
