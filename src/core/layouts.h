#pragma once

#include "records/video.h"

namespace core {

/// Replaces the settings' layouts with those that their adaptor starts with. The table of video modes must be built.
void build_default_layouts();

/// A layout of the default set with the settings' default options. It serves no picture and has no video mode yet.
records::layout_record new_layout();

/// By set name, then most colours, then largest first.
void sort_layouts(records::video_options& video);

/// What becomes of a layout that is larger than every video mode of its depth.
enum class oversized_layout : bool { loses_its_mode, gets_smallest_mode };

/// Gives each layout the smallest video mode of its depth that holds it, and tells the user when one is left without.
void match_layout_modes(records::video_options& video, oversized_layout rule = oversized_layout::loses_its_mode);

} // namespace core
