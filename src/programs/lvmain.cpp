// LVMAIN: the command line and the full-screen configuration.

#include "core/main_run.h"
#include "core/swapper/run_command.h"
#include "screens/setup_ui.h"

extern "C" [[gnu::used]] int program_main() {
    return core::run_main([] { return screens::run_setup_ui(core::run_command); });
}
