#pragma once

namespace screens {

void cmd_save_settings();
void cmd_load_settings();
void cmd_restore_defaults();
void cmd_install_tsr();
void cmd_uninstall_tsr();

} // namespace screens
