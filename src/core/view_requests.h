#pragma once

#include "core/name_list.h"
#include "records/video.h"

#include <string_view>

// Each request needs the resident part. It hands the present settings over first and returns when the user is done;
// hiding the mouse pointer and repainting the screen are the caller's business.

namespace core {

void tsr_view_image(std::string_view name, std::string_view layout_set);

/// Shows the pictures one after the other. False when there are none, or when the resident part reported a file that
/// it could not show.
bool tsr_view_images(const name_list& names, std::string_view layout_set);

/// The name of a file that comes with Lumivant to try layouts of this depth with, such as test16.lvt.
runtime::fixed_text<13> layout_test_file(const records::layout_record& layout, std::string_view extension);

/// Shows the test picture in this very layout, which takes on what the user stores from the viewer.
void tsr_test_layout(records::layout_record& layout);

/// Runs the movable cursor over what is on the screen.
void tsr_inspect_screen();

/// Looks for the files along the picture path and shows them. False, with a message, when there are none or one could
/// not be shown.
bool view_from_command_line(std::string_view specification, std::string_view layout_set);

} // namespace core
