#include "screens/setup_ui.h"

#include "core/resident_link.h"
#include "forms/display.h"
#include "pc/console.h"
#include "screens/file_menu.h"
#include "screens/help/help.h"
#include "screens/layouts/layout_values.h"
#include "screens/main_menu.h"
#include "screens/messages.h"
#include "screens/palettes.h"
#include "screens/settings_snapshot.h"
#include "screens/title_screen.h"
#include "screens/utilities_menu.h"

namespace screens {
namespace {

/// What the lists, the help and the copies of the settings may take together.
constexpr unsigned needed_paragraphs = 2432;

/// What lasts as long as the screens do.
struct frame {
    settings_snapshot& saved;
    forms::menu_bar bar{palette_of(Data.color_scheme.menus), main_menu()};
};

constinit frame* running = nullptr;

bool enough_memory() { return pc::largest_free_paragraphs() >= needed_paragraphs; }

bool may_close(forms::menu_exit how) {
    const settings_snapshot& saved = running->saved;
    if (how == forms::menu_exit::cancel) {
        if (!may_cancel(saved.differs()))
            return false;
        saved.restore();
    }
    return core::tsr_stays_active() || !saved.differs() ||
           ask_yes_no("Warning! Changes will be lost since the TSR is not resident. "
                      "You should save your changes first. Exit anyway");
}

/// The about box goes at the first event, which then has its usual meaning unless it is a click on the box itself.
forms::event greet() {
    about_box box;
    box.open();
    const forms::event first = forms::read_event();
    if (!first.is_click() || !first.is_in(box.frame()))
        return first;
    box.hide();
    return forms::read_event();
}

void run_menu_bar() {
    update_install_items();
    running->bar.show();
    for (forms::event input = greet();; input = forms::read_event())
        if (const auto how = running->bar.handle(input); how && may_close(*how))
            return;
}

} // namespace

bool run_setup_ui(core::command_runner runner) {
    if (!enough_memory()) {
        pc::print("Not enough memory available!\n");
        return false;
    }
    normalise_layout_viewports();
    settings_snapshot saved;
    if (!saved) {
        pc::print("Could not initialize the Lumivant user interface!\nProbable cause: Insufficient memory");
        return false;
    }
    const forms::display display;
    title_screen background;
    background.show();
    frame state{saved};
    help_system help;
    const runtime::scoped_value<frame*> is_running(running, &state);
    const runtime::scoped_value<core::message_sink> boxes(core::screen_messages, show_message);
    const runtime::scoped_value<core::command_runner> shell(shell_runner, runner);
    run_menu_bar();
    return true;
}

void apply_colors() {
    running->bar.set_colors(palette_of(Data.color_scheme.menus));
    forms::repaint_all();
}

void update_install_items() {
    if (!core::tsr_present())
        running->saved.forget_installation();
    running->bar.enable(cmd_install_tsr, core::tsr_present() && !core::tsr_stays_active());
    running->bar.enable(cmd_uninstall_tsr, core::tsr_stays_active());
}

void note_settings_saved() { running->saved.renew_settings(); }

} // namespace screens
