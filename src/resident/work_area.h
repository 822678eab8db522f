#pragma once

#include <array>
#include <cstdint>

namespace resident {

/// The one large buffer of the data segment. It is the viewer's while a picture is on show and the file list's
/// otherwise; boxes, help and the saved screen never touch it.
alignas(4) inline constinit std::array<std::uint8_t, 2048> work_area{};

} // namespace resident
