/*
 * Holds the menu bar as constant tables that pair texts with the functions they run. The item
 * tables feed the table of menus, and main_menu() hands that out as a view. All of them have
 * static storage, so the view stays valid for the whole run.
 */
#include "screens/main_menu.h"

#include "screens/file_menu.h"
#include "screens/help/help.h"
#include "screens/help_chapters.h"
#include "screens/layouts/layout_set_form.h"
#include "screens/settings/colors.h"
#include "screens/settings/directory_paths.h"
#include "screens/settings/errors_warnings.h"
#include "screens/settings/graphics_hardware.h"
#include "screens/settings/hot_keys.h"
#include "screens/settings/memory_usage.h"
#include "screens/settings/printer_setup.h"
#include "screens/triggers/group_form.h"
#include "screens/triggers/watch_settings.h"
#include "screens/utilities_menu.h"

namespace screens {
namespace {

// clang-format off
constexpr forms::menu_entry file_items[] = {
    {"Save settings", cmd_save_settings},
    {"Load settings", cmd_load_settings},
    {"Restore defaults", cmd_restore_defaults},
    {"Install TSR", cmd_install_tsr},
    {"Uninstall TSR", cmd_uninstall_tsr},
    {"Quit to DOS"},
};

constexpr forms::menu_entry edit_items[] = {
    {"Colors", edit_colors},
    {"Layouts", edit_layout_set},
    {"Triggers", edit_triggers},
    {"Errors & warnings", edit_errors_warnings},
    {"Graphics hardware", edit_graphics_hardware},
    {"Keys", edit_hot_keys},
    {"Files", edit_directory_paths},
    {"Memory usage", edit_memory_usage},
    {"Printer setup", edit_printer_setup},
    {"Watch settings", cmd_watch_settings},
};

constexpr forms::menu_entry utilities_items[] = {
    {"File view", cmd_file_view},
    {"Layout Summary", cmd_layout_summary},
    {"Status", cmd_status},
    {"DOS shell", cmd_shell},
};
// clang-format on

void cmd_help() { request_help(chapter::using_help, 0); }

// Help has no list to open: its items are empty and a fifth value, cmd_help, gives the menu a
// command of its own, which the other three do without. The item tables must be defined above this
// one, which refers to them.
constexpr forms::menu menus[] = {
    {"File", 15, chapter::file_menu, file_items},
    {"Edit", 15, chapter::edit_menu, edit_items},
    {"Utilities", 21, chapter::utilities_menu, utilities_items},
    {"Help", 21, chapter::using_help, {}, cmd_help},
};

} // namespace

std::span<const forms::menu> main_menu() { return menus; }

} // namespace screens
