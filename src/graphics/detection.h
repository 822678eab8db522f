#pragma once

#include "records/video.h"

#include <optional>

namespace graphics {

struct display_hardware {
    records::adaptor_code adaptor;
    std::uint16_t kilobytes; ///< of a VGA's memory; 0 for other adaptors
};

/// The adaptor in use, or else a Hercules card. Nothing when the kit can draw on neither. A text screen stays as it is.
std::optional<display_hardware> detect_display();

} // namespace graphics
