#include "resident/viewer/grabbing.h"

#include "graphics/adaptor_state.h"
#include "graphics/display.h"
#include "graphics/pcx.h"
#include "resident/actions.h"
#include "resident/grab/grab_names.h"
#include "resident/screen/saved_screen.h"
#include "resident/text/sounds.h"
#include "resident/viewer/selection.h"

namespace resident {
namespace viewer {

grab_outcome grab_picture_area(const records::video_mode_info& mode, const area& offered, runtime::path& name) {
    area chosen = offered;
    if (!graphics::choose_display_type(mode.pcx_mode)) {
        play_sound(sound::error);
        return grab_outcome::cancelled;
    }
    if (!select_area(chosen, mode, select_mode::resize))
        return grab_outcome::cancelled;
    const bool written = write_grab_file(grab_kind::picture, name, [&](const char* file) {
        return graphics::pcx_encode_from_screen(file, rectangle_of(chosen));
    });
    return written ? grab_outcome::written : grab_outcome::failed;
}

} // namespace viewer

void grab_graphics_screen(const records::video_mode_info& mode) {
    using viewer::grab_outcome;
    runtime::path name;
    const grab_outcome outcome =
        viewer::grab_picture_area(mode, {{{0, mode.x_pixels - 1}, {0, mode.y_pixels - 1}}}, name);
    if (outcome == grab_outcome::cancelled)
        return;
    // The box goes again with the copy of the screen; where there is no room for one, the sounds alone must tell.
    // The BIOS writes it through the adaptor's registers, which the program may have left in any state.
    const saved_screen covered;
    if (covered.holds_copy()) {
        const graphics::screen_access plain;
        tell_grab(outcome == grab_outcome::written, name.c_str());
    } else {
        play_sound(outcome == grab_outcome::written ? sound::closing : sound::error);
    }
}

} // namespace resident
