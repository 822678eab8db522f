#pragma once

#include "graphics/adaptor_state.h"
#include "graphics/surface.h"
#include "pc/video.h"

namespace graphics {

/// The graphics screen of an interrupted program in the chosen display type: pixels, palette, cursor, adaptor state.
/// It outlives the scopes that keep and restore it, so `release` ends it. What picture.h says about EMS holds here too.
class kept_screen {
public:
    /// Out of line, as is the way back, so that a program without EMS can leave them out of memory.
    [[nodiscard, gnu::noinline]] bool keep_in_ems();

    /// `name` must stay as it is until the last `restore`. A failure leaves no file.
    [[nodiscard]] bool keep_in_file(const char* name);

    /// Chooses the display type again, enters its mode and puts everything back, any number of times.
    [[nodiscard]] bool restore() const;

    /// Gives the EMS back; a file stays.
    void release();

private:
    surface pixels;
    const char* file_name = nullptr;
    adaptor_state state = {};
    std::uint8_t display_type = 0;
    std::uint8_t bios_mode = 0;
    pc::cell_position cursor = {};

    void keep_mode();
    [[gnu::noinline]] bool restore_from_ems() const;
};

} // namespace graphics
