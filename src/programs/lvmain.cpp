// LVMAIN: the command line and the full-screen configuration.

#include "core/main_run.h"
#include "screens/setup_ui.h"

extern "C" [[gnu::used]] int program_main() { return core::run_main(screens::run_setup_ui); }
