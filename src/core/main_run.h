#pragma once

namespace core {

/// Runs the full-screen configuration on `Data`, which holds settings by then, in the colours that the command line
/// asks for. False when the screens could not start. Resuming and installing the resident part afterwards is not its
/// business.
using screens_runner = bool (*)();

/// The whole run of LVMAIN: the command line, the screens when it asks for them, and the resident part's installation.
/// Answers the exit code.
int run_main(screens_runner run_setup_ui);

} // namespace core
