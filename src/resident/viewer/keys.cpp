/*
 * Carries out the keys pressed while a picture is shown. obey_key looks the key up in the command
 * table, checks the needs of the entry against the state of the view, and runs its function. That
 * function changes the view and returns the step that the caller is to take, such as waiting,
 * redrawing or loading. New framing, layout and overlay settings stay in the view for that step. A
 * key without a usable command gives a click.
 */
#include "graphics/palette.h"
#include "records/settings.h"
#include "resident/grab/grab_names.h"
#include "resident/screen/screen_state.h"
#include "resident/text/help.h"
#include "resident/text/sounds.h"
#include "resident/viewer/grabbing.h"
#include "resident/viewer/layouts.h"
#include "resident/viewer/printing.h"
#include "resident/viewer/selection.h"
#include "resident/viewer/view.h"

namespace resident::viewer {
namespace {

using pc::scan_code;

constexpr int max_pan_step = 256;

/// Pixels to an arrow key; it is kept from view to view.
constinit int pan_step = 8;

step become_passive(view& shown) {
    shown.options.set(view_option::passive);
    return step::wait;
}

step toggle_grey_scale(view& shown) {
    if (shown.grey_scale) {
        // The greys replace the colours in the palette, so the way back is to load the picture's
        // own palette again.
        shown.load_picture_palette();
    } else {
        graphics::sum_palette_to_grey();
        shown.grey_scale = true;
    }
    return step::wait;
}

step print(view& shown) {
    print_picture(shown.file_name, shown.picture_size);
    return step::redraw;
}

step grab(view& shown) {
    runtime::path name;
    const grab_outcome outcome = grab_picture_area(*shown.mode, shown.screen_area, name);
    // Cancelling leaves the picture as it was. The message, which also comes after a failure, is
    // shown over it and calls for a redraw.
    if (outcome == grab_outcome::cancelled)
        return step::wait;
    tell_grab(outcome == grab_outcome::written, name.c_str());
    return step::redraw;
}

step help(view&) {
    // The help box is text, so the text mode has to be back first. The picture is gone after that
    // and must be redrawn.
    restore_text_mode();
    show_help("VE");
    return step::redraw;
}

step after(text_change change) { return change == text_change::done ? step::click : step::redraw; }

step choose_area(view& shown, select_mode how) {
    if (!select_area(shown.screen_area, *shown.mode, how))
        return step::click;
    // The chosen area may be larger than the picture: with 320 visible pixels, 0 to 639 becomes 0
    // to 319.
    for (const axis way : both_axes)
        shown.screen_area[way].cut_to(shown.framing.visible_size[way]);
    return shown.picture_buffer ? step::redraw : step::load; // a smaller area may call for EMS
}

step change_layout(view& shown, int direction) {
    records::layout_record* const neighbor = neighbor_layout(*shown.layout, direction);
    if (!neighbor)
        return step::click;
    // The buffer holds the pixels as the screen does, so it is of no use in a mode of another depth.
    if (mode_of(*neighbor)->pixel_bits != shown.mode->pixel_bits)
        shown.picture_buffer.release();
    // Must follow the comparison of depths, which needs the mode of the layout being left.
    shown.select_layout(*neighbor);
    return shown.picture_buffer ? step::redraw : step::load;
}

// Writes the area and the text settings of this view into the layout record. The caller passes the
// step to take then: U clicks and stays, F3 ends the view.
step update_layout_from_view(view& shown, step then) {
    shown.layout->mode_options.viewport = viewport_of(shown.screen_area, size_of(*shown.mode));
    shown.overlay.store(shown.layout->mode_options);
    return then;
}

step zoom(view& shown, zoom_step direction) {
    play_sound(direction == zoom_step::in ? sound::closing : sound::opening);
    // The outcome is not looked at, so the sound and the redraw come even when the zoom is at its
    // limit.
    shown.zoom_picture(direction);
    return step::redraw;
}

step pan(view& shown, axis way, int distance) {
    // No limit applies here: the pan can be negative or too large until framing::clamp_pan pulls
    // it back.
    shown.framing.pan[way] += distance;
    return step::pan;
}

step turn_page(view& shown, axis way, int direction) {
    // An area from 0 to 639 moves the pan by 640, so that pages adjoin without overlapping, short
    // of the picture's edge.
    return pan(shown, way, direction * shown.screen_area[way].size());
}

step set_pan_step(int pixels) {
    // Doubling from 8 stops at 256, as 512 is refused; halving stops at 1, as 1 / 2 gives 0. A
    // refused value leaves the old step in place.
    if (pixels >= 1 && pixels <= max_pan_step)
        pan_step = pixels;
    return step::wait;
}

/// What must hold for a key to be a command.
enum need : std::uint8_t {
    nothing = 0x00,
    // Digits on the keypad share their scan codes with the arrow and paging keys, so the scan code
    // alone does not tell them apart.
    extended_key = 0x01,
    vga = 0x02,
    text_shown = 0x04,
    sequence = 0x08,
    // Met while the view has a picture buffer.
    ems = 0x10,
};

struct [[gnu::packed]] command {
    scan_code key;
    // A plain byte, since combining needs with | gives an integer and not a need.
    std::uint8_t needs;
    step (*act)(view&);
};

// A letter is told by its scan code alone, so it is one command with or without Shift, Ctrl and Alt.
// clang-format off
constexpr command commands[] = {
    {scan_code::escape,         nothing,            [](view&) { return step::end; }},
    {scan_code::v,              sequence,           [](view&) { return step::next_picture; }},
    {scan_code::f2,             sequence,           [](view&) { return step::next_picture; }},
    {scan_code::f1,             extended_key,       help},
    {scan_code::a,              nothing,            become_passive},
    {scan_code::b,              vga,                toggle_grey_scale},
    {scan_code::p,              nothing,            print},
    {scan_code::g,              nothing,            grab},

    {scan_code::t,              nothing,            [](view& v) { return after(v.overlay.toggle(v.screen_area)); }},
    {scan_code::c,              text_shown,         [](view& v) { return after(v.overlay.next_color()); }},
    {scan_code::x,              text_shown,         [](view& v) { return after(v.overlay.toggle_xor(v.screen_area)); }},
    {scan_code::f,              text_shown,         [](view& v) { return after(v.overlay.next_font(v.screen_area)); }},
    {scan_code::l,              text_shown,         [](view& v) { return after(v.overlay.let_user_move()); }},

    {scan_code::m,              nothing,            [](view& v) { return choose_area(v, select_mode::move); }},
    {scan_code::r,              nothing,            [](view& v) { return choose_area(v, select_mode::resize); }},
    {scan_code::ctrl_page_down, extended_key,       [](view& v) { return change_layout(v, 1); }},
    {scan_code::ctrl_page_up,   extended_key,       [](view& v) { return change_layout(v, -1); }},
    {scan_code::u,              nothing,            [](view& v) { return update_layout_from_view(v, step::click); }},
    {scan_code::f3,             extended_key,       [](view& v) { return update_layout_from_view(v, step::end); }},

    {scan_code::f9,             ems,                [](view& v) { return zoom(v, zoom_step::in); }},
    {scan_code::f10,            ems,                [](view& v) { return zoom(v, zoom_step::out); }},
    {scan_code::gray_plus,      ems,                [](view&) { return set_pan_step(pan_step * 2); }},
    {scan_code::gray_minus,     ems,                [](view&) { return set_pan_step(pan_step / 2); }},
    {scan_code::right,          ems | extended_key, [](view& v) { return pan(v, across, pan_step); }},
    {scan_code::left,           ems | extended_key, [](view& v) { return pan(v, across, -pan_step); }},
    {scan_code::down,           ems | extended_key, [](view& v) { return pan(v, down, pan_step); }},
    {scan_code::up,             ems | extended_key, [](view& v) { return pan(v, down, -pan_step); }},
    {scan_code::end,            ems | extended_key, [](view& v) { return turn_page(v, across, 1); }},
    {scan_code::home,           ems | extended_key, [](view& v) { return turn_page(v, across, -1); }},
    {scan_code::page_down,      ems | extended_key, [](view& v) { return turn_page(v, down, 1); }},
    {scan_code::page_up,        ems | extended_key, [](view& v) { return turn_page(v, down, -1); }},
};
// clang-format on

/// Three commands go by their character, wherever on the keyboard it was typed.
scan_code command_key(pc::key key) {
    // The character is looked at before the scan code, so + and - become the same commands from
    // the main keys and from the keypad.
    switch (key.character) {
    case pc::escape_character: return scan_code::escape;
    case '+': return scan_code::gray_plus;
    case '-': return scan_code::gray_minus;
    default: return key.scan;
    }
}

unsigned needs_met(const view& shown, pc::key key) {
    const bool is_vga = Data.global_options.video.adaptor.kind() == records::adaptor_kind::vga;
    return (key.is_extended() ? extended_key : nothing) | (is_vga ? vga : nothing) |
           (shown.overlay.is_shown() ? text_shown : nothing) | (shown.picture_buffer ? ems : nothing) |
           (shown.options.has(view_option::in_sequence) ? sequence : nothing);
}

} // namespace

step obey_key(view& shown, pc::key key) {
    for (const command& command : commands)
        if (command.key == command_key(key) && (command.needs & ~needs_met(shown, key)) == 0)
            return command.act(shown);
    return step::click;
}

} // namespace resident::viewer
