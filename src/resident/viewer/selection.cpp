/*
 * Lets the user move or resize a rectangle by XOR drawing on the picture. select_area holds the
 * screen and runs a selection, whose loop works off waiting keys first and otherwise shows the
 * outline and polls the mouse. Both edit the caller's rectangle in place, and a copy made at the
 * start brings it back on cancelling. Since an outline is erased by drawing it again, it has to
 * come off before the rectangle changes.
 */
#include "resident/viewer/selection.h"

#include "graphics/drawing.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "resident/text/sounds.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace resident::viewer {
namespace {

using pc::mouse_button;
using pc::scan_code;

constexpr int first_pixel_step = 8;
// Steps double and halve, so from 8 they run through the powers of two from 1 to 128.
constexpr int max_step = 128;
constexpr int mark_radius = 2;

/// How an outline looks in two colours; with more, each pixel has the next colour.
enum class line_style { dotted, solid };

enum class verdict { open, accepted, cancelled };

class selection {
public:
    selection(area& chosen, const records::video_mode_info& mode, select_mode how, const extent& cell_size)
        : chosen(chosen), saved_area(chosen), screen_size(size_of(mode)), cell_size(cell_size), how(how),
          area_step(how == select_mode::move_text ? 1 : first_pixel_step), pointer{chosen[across].first,
                                                                                   chosen[down].first},
          two_colors(mode.pixel_bits == 1) {}

    bool run() {
        const pc::borrowed_mouse mouse;
        // Without a mouse there is no pointer mark, and the keys do all the work.
        if (mouse)
            toggle_pointer_mark();
        while (outcome == verdict::open) {
            // Keys that are already waiting are worked off without drawing in between.
            if (!pc::waiting_key()) {
                show_outline(true);
                if (mouse)
                    follow_mouse();
            } else if (!obey(pc::read_key())) {
                play_sound(sound::click);
            }
        }
        // This must precede restoring the rectangle, as the outline is erased from the coordinates
        // in chosen.
        show_outline(false);
        if (mouse)
            toggle_pointer_mark();
        if (outcome == verdict::cancelled)
            chosen = saved_area;
        return outcome == verdict::accepted;
    }

private:
    area& chosen;
    const area saved_area;
    const extent screen_size;
    // A reference, so the extent must outlive the selection; the default argument of select_area
    // lasts until that call is over.
    const extent& cell_size;
    select_mode how;
    int area_step;
    position pointer;
    position anchor = {}; ///< where the drag began
    verdict outcome = verdict::open;
    const bool two_colors;
    bool dragging = false;
    // True while the outline of the present chosen is on the screen; chosen may change only while
    // this is false.
    bool outlined = false;

    /// Drawing the same outline again takes it off. The corners belong to the upright edges.
    void xor_rectangle(const area& outline, line_style style) const {
        // Even the narrowest outline gets a pixel beside its left edge, or a dotted one might not show at all.
        const int inside = outline[across].first + 1;
        // Along the top and bottom edges the run leaves out the corners, since a pixel drawn twice
        // could cancel itself.
        const area runs{{{inside, std::max(inside, outline[across].last - 1)}, outline[down]}};
        unsigned count = 1;
        for (const axis beside : both_axes) {
            const axis along = crosswise(beside);
            const interval& edges = outline[beside];
            position at;
            // The step leads from the first edge straight to the last: for 10 to 20 it is 10. For
            // a side of one pixel it is 1, so that its only edge is drawn once and the loop still
            // ends.
            for (at[beside] = edges.first; at[beside] <= edges.last; at[beside] += std::max(edges.size() - 1, 1))
                for (at[along] = runs[along].first; at[along] <= runs[along].last; ++at[along])
                    graphics::xor_pixel(point_at(at), ink(++count, style));
        }
    }

    std::uint8_t ink(unsigned count, line_style style) const {
        // The count is cut to eight bits, so at 256 the ink is 0 and that pixel stays as it is.
        if (!two_colors)
            return std::uint8_t(count);
        // XOR with 0 changes nothing, which leaves the gaps between the dots.
        return style == line_style::solid || count % 2 != 0 ? 0xFF : 0;
    }

    void show_outline(bool wanted) {
        if (outlined != wanted)
            xor_rectangle(chosen, line_style::dotted);
        outlined = wanted;
    }

    int on_screen(int coordinate, axis way) const { return std::clamp(coordinate, 0, screen_size[way] - 1); }

    void toggle_pointer_mark() const {
        // The mark is clipped to the screen: around a pointer at column 0 it spans columns 0 to 2.
        // It depends on the pointer alone, so the pointer has to be the same when the mark is
        // taken off.
        area mark;
        for (const axis way : both_axes)
            mark[way] = {on_screen(pointer[way] - mark_radius, way), on_screen(pointer[way] + mark_radius, way)};
        xor_rectangle(mark, line_style::solid);
    }

    void follow_mouse() {
        // Motion is dealt with before the buttons, so a click counts at the place the pointer has
        // just reached.
        if (const pc::mouse_motion motion = pc::take_mouse_motion(); motion.across != 0 || motion.down != 0) {
            toggle_pointer_mark();
            pointer = {on_screen(pointer[across] + motion.across, across),
                       on_screen(pointer[down] + motion.down, down)};
            toggle_pointer_mark();
            if (dragging)
                span_drag();
        }
        const bool left_click = pc::take_mouse_presses(mouse_button::left) != 0;
        const bool right_click = pc::take_mouse_presses(mouse_button::right) != 0;
        // The first left click starts a drag and the second accepts it. A right click drops the
        // drag and brings back the original rectangle, but the selection goes on.
        if (left_click && dragging) {
            outcome = verdict::accepted;
        } else if (left_click) {
            dragging = true;
            anchor = pointer;
            span_drag();
        } else if (right_click && dragging) {
            dragging = false;
            show_outline(false);
            chosen = saved_area;
        }
    }

    void span_drag() {
        show_outline(false);
        for (const axis way : both_axes) {
            // Starting from the anchor alone lets the drag go either way: anchor 100 and pointer
            // 60 give 60 to 100.
            chosen[way] = {anchor[way], anchor[way]};
            chosen[way].include(pointer[way]);
        }
    }

    // These answer false when they refuse.

    bool obey(pc::key key) {
        switch (runtime::to_upper(key.character)) {
        case pc::escape_character: outcome = verdict::cancelled; return true;
        case '\r': outcome = verdict::accepted; return true;
        case '+': return set_step(area_step * 2);
        case '-': return set_step(area_step / 2);
        case 'M': return switch_to(select_mode::move);
        case 'R': return switch_to(select_mode::resize);
        // Keys without a character, such as the arrows, arrive with a zero here and are told apart
        // by scan code.
        case '\0': return obey_arrow(key.scan);
        default: return false;
        }
    }

    bool set_step(int step) {
        if (step < 1 || step > max_step)
            return false;
        area_step = step;
        return true;
    }

    bool switch_to(select_mode other) {
        // Text keeps its size, so M and R are refused.
        if (how == select_mode::move_text)
            return false;
        how = other;
        return true;
    }

    bool obey_arrow(scan_code key) {
        const bool sideways = key == scan_code::left || key == scan_code::right;
        if (!sideways && key != scan_code::up && key != scan_code::down)
            return false;
        const axis way = sideways ? across : down;
        const int steps = key == scan_code::left || key == scan_code::up ? -area_step : area_step;
        // The outline stays off until the loop finds no key waiting, so held arrow keys do not
        // redraw it for every step.
        show_outline(false);
        return nudge(chosen[way], steps * cell_size[way], screen_size[way], how);
    }
};

} // namespace

bool nudge(interval& side, int distance, int screen_size, select_mode how) {
    const bool resizes = how == select_mode::resize;
    // Resizing backwards stops when the end meets the start; moving backwards stops at the
    // screen's edge.
    const int room_back = resizes ? side.last - side.first : side.first;
    // On a screen of 640, a side from 100 to 200 asked to move by 500 has room for 439 and ends up
    // at 539 to 639.
    distance = std::max(-room_back, std::min(distance, screen_size - 1 - side.last));
    side.last += distance;
    if (!resizes)
        side.first += distance;
    return distance != 0;
}

bool select_area(area& chosen, const records::video_mode_info& mode, select_mode how, const extent& cell_size) {
    // Declared first so that it lasts through the whole run, including the final erasing of
    // outline and mark.
    const graphics::screen_access access;
    return selection(chosen, mode, how, cell_size).run();
}

} // namespace resident::viewer
