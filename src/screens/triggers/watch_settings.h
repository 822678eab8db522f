#pragma once

#include "records/settings.h"
#include "screens/palettes.h"

namespace screens {

/// The part of `watch_options` that says when the screen is searched. A new one holds that of the settings.
struct watch_pacing {
    std::int16_t rate = Data.watch_options.rate;
    records::poll_method int_no = Data.watch_options.int_no;

    void store() const {
        Data.watch_options.rate = rate;
        Data.watch_options.int_no = int_no;
    }

    bool operator==(const watch_pacing&) const = default;
};

/// OK changes the pacing, and at once the switches of the settings and of the resident part.
void edit_watch_settings(watch_pacing& pacing, panel colors);

void cmd_watch_settings();

} // namespace screens
