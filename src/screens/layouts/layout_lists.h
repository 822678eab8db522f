#pragma once

#include "records/video.h"

#include <optional>
#include <string_view>

namespace screens {

/// "Currently Defined Layouts", with the cursor on the layout at `start`. Gives the index of the one that is chosen.
std::optional<int> list_layouts(const records::video_options& video, int start);

/// "Layout Groups", with the cursor on the first set whose name begins with `search`. Gives the first layout of the
/// chosen set, or null.
const records::layout_record* pick_layout_group(const records::video_options& video, std::string_view search);

} // namespace screens
