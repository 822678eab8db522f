#pragma once

#include "records/cells.h"

// Each changes its record only with OK.

namespace screens {

/// "Text Select Attributes".
void edit_attributes(records::select_attributes& test);

/// "Text Display Attributes".
void edit_attributes(records::change_attributes& change);

} // namespace screens
