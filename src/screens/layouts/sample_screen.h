#pragma once

#include "records/video.h"

namespace screens {

enum class sample_wait : bool { none, until_escape };

/// Puts a grabbed text screen on the display, where it stays for as long as the caller's `forms::display_hand_over`.
/// False when the file cannot be opened.
bool show_sample_screen(const char* name, sample_wait wait);

/// Has the resident part show the test picture in this layout, which takes on what the user stores from the viewer.
void test_layout(records::layout_record& layout);

} // namespace screens
