#pragma once

#include "runtime/path.h"

#include <cstdint>

namespace resident::viewer {

/// The walk through a list-of-names file, `Data.list_file`. A list that it names takes its place.
class list_file_walk {
public:
    /// A list that is begun again ends the walk, since the lists would go round for ever.
    void begin(const char* list_name);

    /// Puts the next name into `Data.view_file`. False, and the walk is over, when there is none.
    bool next_name();

    void end();

private:
    unsigned list_line = 0;
    /// Lists that name lists in a ring come round to the one noted here once the span has grown past the ring's
    /// length, and none comes round unless the lists do form a ring. Doubling the span finds the ring within two
    /// rounds of it and needs just one name. All three start at zero, so that the walk, which lies in static memory,
    /// takes no code to set up.
    runtime::path noted_list;
    unsigned begun_since_noted = 0;
    unsigned span = 0;

    bool has_come_round();
    bool read_line() const;
};

/// Puts the next name of the list that LVMAIN has handed over into `Data.view_file`. False when there is none.
bool next_handed_over_name();

} // namespace resident::viewer
