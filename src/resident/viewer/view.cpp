#include "resident/viewer/view.h"

#include "graphics/display.h"
#include "graphics/drawing.h"
#include "graphics/palette.h"
#include "graphics/pcx.h"
#include "records/settings.h"
#include "resident/kernel/key_wait.h"
#include "resident/screen/screen_state.h"
#include "resident/text/message_box.h"
#include "resident/text/sounds.h"
#include "resident/viewer/layouts.h"
#include "resident/viewer/notices.h"

// Pictures in EMS are loaded, shown, zoomed and panned by code that is left out of memory where there is no EMS page.
// It is entered only through the three functions below, once a picture buffer exists or may be made.

namespace resident::viewer {

using records::ems_usage;

enum class ems_load : std::uint8_t { no_room, loaded, failed };

extern "C" [[gnu::used, gnu::noinline]] ems_load load_picture_into_ems(view& shown) {
    if (!shown.create(shown.picture_buffer))
        return ems_load::no_room;
    show_notice("Loading file into EMS - Please wait");
    if (shown.picture_buffer.load_pcx(shown.file_name))
        return ems_load::loaded;
    shown.picture_buffer.release();
    return ems_load::failed;
}

extern "C" [[gnu::used, gnu::noinline]] bool show_picture_from_ems(view& shown, const graphics::rectangle& target) {
    shown.framing.clamp_pan(shown.screen_area);
    return (shown.zoom_buffer ? shown.zoom_buffer : shown.picture_buffer).show(point_at(shown.framing.pan), target);
}

extern "C" [[gnu::used, gnu::noinline]] void zoom_picture_in_ems(view& shown, zoom_step direction) {
    const viewer::framing before = shown.framing;
    const bool allowed = shown.framing.zoom(direction);
    if (allowed && shown.build_zoom_buffer())
        return;
    shown.framing = before;
    show_failure("Cannot zoom further");
    // The attempt has cost the buffer of the present level.
    if (allowed && !shown.build_zoom_buffer()) {
        shown.reset_zoom();
        show_failure("Cannot zoom further");
    }
}

bool view::show_picture(records::layout_record& first_layout) {
    // Going through a text mode makes sure that the picture's mode is really set, and later the interrupted program's:
    // the two may have one number and still differ in every register.
    restore_text_mode();
    select_layout(first_layout);
    step next = step::load;
    while (next != step::end && next != step::next_picture)
        next = take(next);
    restore_text_mode();
    return next == step::next_picture;
}

void view::select_layout(records::layout_record& chosen) {
    layout = &chosen;
    mode = mode_of(chosen);
    screen_area = place_picture(chosen.mode_options, size_of(*mode), picture_size);
    overlay.adopt(chosen.mode_options, *mode);
    reset_zoom();
}

step view::take(step next) {
    switch (next) {
    case step::load: return load();
    case step::redraw: return redraw();
    case step::pan: return pan();
    case step::click: play_sound(sound::click); return step::wait;
    default:
        if (options.has(view_option::passive))
            return wait_passively();
        return obey_key(*this, next_fresh_key());
    }
}

step view::load() {
    // With the room there, the file is at fault. Drawing it from the file shows how far it goes, and says so.
    if (wants_ems() && load_picture_into_ems(*this) != ems_load::no_room)
        return step::redraw;
    if (layout->mode_options.ems() != ems_usage::required)
        return step::redraw;
    restore_text_mode();
    report_file_error("Insufficient EMS to view file", Data.view_file.c_str());
    return step::end;
}

step view::redraw() {
    if (!graphics::choose_display_type(mode->pcx_mode))
        return fail(no_layout_message);
    graphics::enter_graphics_mode();
    load_picture_palette();
    graphics::clear_screen();
    if (!copy_picture())
        return fail(damaged_picture_message);
    overlay.draw();
    return step::click;
}

step view::pan() {
    const bool disturbs_text = overlay.overlaps(screen_area);
    if (disturbs_text)
        graphics::clear_screen();
    if (!copy_picture())
        return fail(damaged_picture_message);
    if (disturbs_text)
        overlay.draw();
    return step::wait;
}

/// Says why the picture is not shown whole. One damaged past its header shows what could be drawn of it, under the box.
step view::fail(const char* message) {
    Data.view_failed = true;
    show_failure(message, file_name);
    return step::end;
}

step view::wait_passively() {
    const pc::key key = wait_until_key();
    if (key.is_extended(pc::scan_code::e)) {
        options.clear(view_option::passive);
        return step::click;
    }
    if (key.is_escape())
        pc::read_key();
    return step::end;
}

void view::load_picture_palette() {
    if (mode->is_two_color_variant())
        graphics::load_standard_palette();
    else
        graphics::load_pcx_palette(file_name);
    grey_scale = false;
}

bool view::wants_ems() const {
    if (!mapping || !Data.ems_areas.has(records::ems_area::scroll_buffer))
        return false;
    const ems_usage usage = layout->mode_options.ems();
    if (usage != ems_usage::automatic)
        return usage != ems_usage::off;
    return picture_size[across] > screen_area[across].size() || picture_size[down] > screen_area[down].size();
}

/// Makes room for the picture at its visible size.
bool view::create(graphics::picture& buffer) const {
    using graphics::picture_colors;
    return graphics::choose_display_type(mode->pcx_mode) &&
           buffer.create({std::uint16_t(framing.visible_size[across]), std::uint16_t(framing.visible_size[down])},
                         mode->is_two_color_variant() ? picture_colors::two : picture_colors::as_screen);
}

bool view::copy_picture() {
    const graphics::rectangle target = rectangle_of(screen_area);
    if (!picture_buffer)
        return graphics::pcx_decode_to_screen(file_name, {target.left, target.top});
    return show_picture_from_ems(*this, target);
}

void view::zoom_picture(zoom_step direction) { zoom_picture_in_ems(*this, direction); }

// Every level is made from the picture itself, so zooming out and in again loses nothing.
bool view::build_zoom_buffer() {
    zoom_buffer.release();
    if (framing.zoom_level == 0)
        return true;
    if (!create(zoom_buffer))
        return false;
    show_notice("Creating zoomed image - Please wait");
    return zoom_buffer.rescale_from(picture_buffer);
}

void view::reset_zoom() {
    zoom_buffer.release();
    framing = {picture_size};
}

} // namespace resident::viewer
