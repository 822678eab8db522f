#pragma once

#include "records/resident_block.h"
#include "records/settings.h"
#include "rig/resident_part.h"
#include "rig/scenario.h"

#include <functional>

namespace rig {

using settings_change = std::function<void(records::settings_body&)>;

/// Installs LVTSR on a booted machine, with the adaptor's default settings and a change to them.
void install_resident(machine& pc, const settings_change& change = {});

/// Views a picture as soon as the watch finds a new name, scanning every other keyboard call or clock tick.
settings_change with_auto_view(records::poll_method method);

/// Writes LUMIVANT.CFG in the same way, without installing.
void write_settings(machine& pc, const settings_change& change = {});

/// A scenario of the resident part.
class resident_scenario : public scenario {
protected:
    void install(const settings_change& change = {}) { install_resident(*this, change); }

    void boot_and_install(const hardware& wanted = {}, const settings_change& change = {}) {
        boot(wanted);
        install(change);
    }
};

template <typename parameter>
class resident_scenario_for : public resident_scenario, public testing::WithParamInterface<parameter> {};

} // namespace rig
