#pragma once

#include "records/video.h"

#include <bit>

namespace core {

/// Stores this machine's `adaptor` and `display_memory`. When it is not supported they stay, and an error says so.
void probe_adaptor(records::video_options& video);

/// Fills the settings' table of video modes from their `adaptor` and `display_memory`: most colours, then largest,
/// first.
void build_mode_info();

/// Both of the above, on the settings.
void detect_adaptor();

/// The whole part of the logarithm to base 2; 0 for no colours.
constexpr int bits_for_colors(unsigned colors) { return int(std::bit_width(colors / 2)); }

} // namespace core
