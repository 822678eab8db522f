#pragma once

#include "records/printer.h"
#include "resident/viewer/geometry.h"

namespace resident::viewer {

/// The fixed scale, or the largest at which the picture fits on the page.
records::print_scale scale_for(const records::printer_options& printer, const extent& picture);

/// Prints the whole of a two-colour file, and says what went wrong. The caller has saved the screen or redraws it:
/// the boxes stay.
void print_picture(const char* name, const extent& size);

} // namespace resident::viewer
