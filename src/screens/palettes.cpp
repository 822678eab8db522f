#include "screens/palettes.h"

#include "records/settings.h"

#include <bit>

namespace screens {

forms::palette palette_of(panel which) {
    // The stored record has the same colours in the same order.
    return std::bit_cast<forms::palette>(which == panel::first ? Data.color_scheme.panels_1
                                                               : Data.color_scheme.panels_2);
}

} // namespace screens
