/*
 * Carries out the steps that scenarios of the configuration screens share, by clicks and keys on
 * the guest's screen and by direct access to its files. The configuration file consists of a
 * header, a description block and the settings body. Reading and writing both go by the same body
 * position, so the two must change together.
 */
#include "screens_scenario.h"

#include "records/config_file.h"

#include <cstring>

namespace rig {
namespace {

constexpr std::string_view config_file = records::default_config_name;
constexpr std::size_t body_position = sizeof(records::config_header) + sizeof(records::description_block);

} // namespace

records::settings_body screens_scenario::default_settings() {
    if (!booted())
        boot();
    run("LVMAIN /INIT /Write LUMIVANT.CFG");
    return settings_in();
}

void screens_scenario::open_screens(std::string_view arguments) {
    // default_settings boots by itself, so only the other branch has to see to that.
    if (!exists(config_file))
        default_settings();
    else if (!booted())
        boot();
    start(program(arguments));
    wait_for("F1=Help");
}

void screens_scenario::choose(std::string_view menu, std::string_view item) {
    // The click must come first: the item can be located only once its pull-down is on the screen.
    click(screen().locate(menu));
    // Beside the text, since the pointer changes the colour of the cell that it rests on.
    click(screen().locate(item, 2).moved(-1, 0));
}

records::settings_body screens_scenario::save_settings() {
    choose("File", "Save settings");
    wait_for("Save Settings");
    press("F3");
    if (shows("File already exists."))
        press("Enter");
    // The file is read after the dialog has gone, so that the writing is over by then.
    wait_for_absence("Save Settings");
    return settings_in();
}

int screens_scenario::quit() {
    choose("File", "Quit to DOS");
    return wait_for_exit();
}

records::settings_body screens_scenario::settings_in(std::string_view file) const {
    const bytes stored = file_bytes(file);
    records::settings_body body;
    // The size must match exactly; a shorter file would make the copy below read past its end.
    if (stored.size() != body_position + sizeof body)
        throw failure(std::string(file) + " is no whole configuration file");
    std::memcpy(&body, &stored[body_position], sizeof body);
    return body;
}

void screens_scenario::put_settings(const records::settings_body& body, std::string_view file) {
    const records::config_header header{records::current_revision, sizeof(records::description_block)};
    // Header and body are filled in, while the description block between them stays as the buffer
    // was created.
    bytes stored(body_position + sizeof body);
    std::memcpy(stored.data(), &header, sizeof header);
    std::memcpy(&stored[body_position], &body, sizeof body);
    put(file, stored);
}

} // namespace rig
