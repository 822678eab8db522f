#pragma once

#include "records/settings.h"
#include "rig/scenario.h"

namespace rig {

/// The steps that scenarios of the configuration screens share. Instantiate it with `RUN_WITH_BOTH_PROGRAMS`.
class screens_scenario : public program_scenario {
protected:
    /// Boots unless that is done, writes the default LUMIVANT.CFG unless there is one, and opens the screens.
    void open_screens(std::string_view arguments = "");

    /// The default settings of this machine, as LUMIVANT.CFG holds them afterwards. Boots unless that is done.
    records::settings_body default_settings();

    /// From the bar or any open pull-down. The item's pull-down stays open beneath its dialog and after it.
    void choose(std::string_view menu, std::string_view item);

    /// Saves as LUMIVANT.CFG through the File menu and reads that file back.
    records::settings_body save_settings();

    /// Leaves by "Quit to DOS", which must ask no question, and gives the exit code.
    int quit();

    records::settings_body settings_in(std::string_view file = "LUMIVANT.CFG") const;
    void put_settings(const records::settings_body& body, std::string_view file = "LUMIVANT.CFG");
};

/// What stands in the question about losing changes, on one line.
inline constexpr std::string_view cancel_question = "WARNING! Changes";

} // namespace rig
