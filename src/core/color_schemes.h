#pragma once

#include "records/colors.h"

namespace core {

void mono_colors(records::color_scheme& scheme);

/// The monochrome scheme when the settings name a Hercules card, else the colour scheme.
void default_colors(records::color_scheme& scheme);

} // namespace core
