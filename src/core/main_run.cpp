#include "core/main_run.h"

#include "core/color_schemes.h"
#include "core/command_line.h"
#include "core/config_file.h"
#include "core/messages.h"
#include "core/resident_link.h"
#include "pc/aborts.h"
#include "pc/process.h"

namespace core {
namespace {

/// The programs run on nothing older, and the record has no class for anything newer.
constexpr std::uint16_t cpu_type = 0x386;

bool run_screens(screens_runner run_setup_ui, bool monochrome) {
    load_config_or_defaults();
    if (monochrome)
        mono_colors(Data.color_scheme);
    return run_setup_ui();
}

bool complete(const run_plan& plan, screens_runner run_setup_ui) {
    if (plan.is_given_up)
        return false;
    if (plan.installs)
        Data.install_state = records::install_state::requested;
    if (!plan.opens_screens && !plan.installs) {
        tsr_update();
        return true;
    }
    if (plan.opens_screens && !run_screens(run_setup_ui, plan.monochrome))
        return false;
    Data.cpu_class = cpu_type;
    Data.speed_count = 0;
    return tsr_install_or_remove();
}

} // namespace

int run_main(screens_runner run_setup_ui) {
    // Were DOS to end this program, nobody would resume the resident part.
    const pc::caught_aborts caught;
    tsr_find();
    set_config_path();
    const run_plan plan = run_own_command_line();
    const bool succeeded = complete(plan, run_setup_ui) && !plan.has_failed;
    // LVTSR, which ends without a word when it is not installed, cannot tell that Ctrl-C was the reason.
    if (pc::abort_requested && tsr_awaits_installation())
        print("%s\n", records::not_installed_notice);
    tsr_resume();
    return succeeded ? 0 : 1;
}

} // namespace core
