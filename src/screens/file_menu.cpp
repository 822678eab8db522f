#include "screens/file_menu.h"

#include "core/config_file.h"
#include "core/defaults.h"
#include "core/resident_link.h"
#include "screens/files/drives.h"
#include "screens/files/file_selector.h"
#include "screens/files/save_dialog.h"
#include "screens/messages.h"
#include "screens/setup_ui.h"

namespace screens {
namespace {

using records::install_state;

void remove_resident_part() {
    const int error = core::tsr_remove();
    if (error == core::vector_taken_over)
        error_message("Cannot remove the TSR.\nA program loaded after it\nhas taken over interrupt %02Xh.\n"
                      "Remove that program first.\n",
                      *core::tsr_taken_over_interrupt());
    else if (error)
        error_message("Error %d removing TSR!\n", error);
    else
        info_message("TSR removed from memory.");
}

} // namespace

void cmd_save_settings() {
    core::description_text description = core::description;
    const auto read_stored = [&] { return core::describe_config_file(Data.config_path.c_str(), description); };
    if (description.empty() && !with_retries(read_stored))
        description.clear();
    const auto name = save_file_dialog("Save Settings", core::config_dir(), core::config_name(), description);
    if (!name)
        return;
    core::description = description;
    if (!with_retries([&] { return core::write_config(*name); }))
        return;
    // The settings are now what the file holds.
    Data.config_path = *name;
    Data.settings_origin = records::settings_origin::config_file;
    note_settings_saved();
}

void cmd_load_settings() {
    const core::name_list names = file_selector({.title = "Select Configuration",
                                                 .directory = core::config_dir(),
                                                 .wildcards = "*.cfg",
                                                 .describe = core::describe_config_file});
    if (!names.empty() && with_retries([&] { return core::read_config(names[0]); }))
        apply_colors();
}

void cmd_restore_defaults() {
    if (!ask_yes_no("Are you sure you want to clear the current settings"))
        return;
    core::restore_defaults();
    core::clear_paths();
    update_install_items();
    apply_colors();
    info_message("Data initialized to default values.\n");
}

void cmd_install_tsr() {
    if (!core::tsr_may_install())
        return;
    Data.install_state = install_state::requested;
    info_message("TSR will remain resident when you exit.");
    update_install_items();
}

void cmd_uninstall_tsr() {
    if (Data.install_state == install_state::installed)
        remove_resident_part();
    else
        Data.install_state = install_state::not_installed;
    update_install_items();
}

} // namespace screens
