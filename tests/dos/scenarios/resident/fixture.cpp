/*
 * Has LVMAIN write LUMIVANT.CFG, patches the settings record inside it, then runs LVTSR; a
 * non-zero exit code from either program throws.
 */
#include "fixture.h"

namespace rig {

void write_settings(machine& pc, const settings_change& change) {
    if (pc.run("LVMAIN /INIT /Write") != 0)
        throw failure("LVMAIN wrote no settings");
    if (!change)
        return;
    bytes file = pc.file_bytes("LUMIVANT.CFG");
    records::settings_body body;
    // The record is the tail of the file, so the bytes before it go back unchanged. The file must
    // be at least sizeof body long.
    std::uint8_t* const stored = file.data() + file.size() - sizeof body;
    std::memcpy(&body, stored, sizeof body);
    change(body);
    std::memcpy(stored, &body, sizeof body);
    pc.put("LUMIVANT.CFG", file);
}

settings_change with_auto_view(records::poll_method method) {
    return [=](records::settings_body& settings) {
        settings.general_options.set(records::option::auto_view);
        settings.watch_options.int_no = method;
        settings.watch_options.rate = 2;
    };
}

void install_resident(machine& pc, const settings_change& change) {
    write_settings(pc, change);
    if (pc.run("LVTSR /i") != 0)
        throw failure("LVTSR was not installed");
}

} // namespace rig
