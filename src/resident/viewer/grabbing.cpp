#include "resident/viewer/grabbing.h"

#include "graphics/display.h"
#include "graphics/pcx.h"
#include "resident/actions.h"
#include "resident/grab/grab_names.h"
#include "resident/text/sounds.h"
#include "resident/viewer/selection.h"

namespace resident {
namespace viewer {
namespace {

bool write_grab_file(const area& chosen) {
    runtime::path name;
    if (!next_grab_name(grab_kind::picture, name))
        return false;
    play_sound(sound::opening);
    return graphics::pcx_encode_from_screen(name.c_str(), rectangle_of(chosen));
}

} // namespace

void grab_picture_area(const records::video_mode_info& mode, const area& offered) {
    area chosen = offered;
    if (!graphics::choose_display_type(mode.pcx_mode))
        play_sound(sound::error);
    else if (select_area(chosen, mode, select_mode::resize))
        play_sound(write_grab_file(chosen) ? sound::closing : sound::error);
}

} // namespace viewer

void grab_graphics_screen(const records::video_mode_info& mode) {
    viewer::grab_picture_area(mode, {{{0, mode.x_pixels - 1}, {0, mode.y_pixels - 1}}});
}

} // namespace resident
