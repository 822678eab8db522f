/*
 * Runs a framed list: choose draws it, then takes keys until one ends the choice. Other keys move
 * the highlight, by direction or by first letter, and one that cannot is answered with a click.
 * Derived lists supply the labels and the count; when choose returns, selected holds the
 * highlighted item.
 */
#include "resident/menu/pick_list.h"

#include "records/settings.h"
#include "resident/kernel/key_wait.h"
#include "resident/text/sounds.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace resident {
namespace {

using pc::scan_code;

constexpr char pointer_character = '\x10';

} // namespace

pc::key pick_list::choose() {
    pen.attribute = Data.color_scheme.menus.border;
    fill_box(area);
    draw_frame(area);
    draw_items();
    for (;;) {
        const pc::key key = next_fresh_key();
        if (ends_choice(key))
            return key;
        if (!(key.is_extended() ? move(key.scan) : move_to_letter(key.character))) {
            play_sound(sound::click);
            continue;
        }
        draw_items();
        // A menu returns a letter only after its item is selected and drawn, so the caller can act
        // on selected.
        if (!key.is_extended() && kind == style::menu)
            return key;
    }
}

bool pick_list::ends_choice(pc::key key) const {
    if (key.is_escape() || key.is_enter() || key.is_extended(scan_code::f1))
        return true;
    // The cast keeps characters above 127 from turning negative and passing for control
    // characters.
    return kind == style::browser &&
           (key.is_extended() ? pc::is_letter_key(key.scan) : std::uint8_t(key.character) < ' ');
}

void pick_list::draw_items() {
    // The list may have become shorter since it was last shown.
    selected = std::max(std::min(selected, count - 1), 0);
    // With 8 rows, selected 10 and top 0, top becomes 3 and items 3 to 10 show.
    top = std::clamp(top, selected - area.height + 1, selected);
    for (int item = top; item < count && item < top + area.height; ++item)
        draw_item(item);
    move_cursor_to(off_screen);
}

void pick_list::draw_item(int item) const {
    const bool current = item == selected;
    pen.attribute = current ? Data.color_scheme.menus.current : Data.color_scheme.menus.fields;
    pen.place = area.corner;
    pen.place.row += item - top;
    write_run(current ? pointer_character : ' ');
    write_string(label_of(item).c_str());
    write_run(' ', area.corner.column + area.width - pen.place.column);
}

bool pick_list::move(scan_code key) {
    switch (key) {
    case scan_code::up: return step_to(selected - 1);
    case scan_code::down: return step_to(selected + 1);
    case scan_code::home: return step_to(0);
    case scan_code::end: return step_to(count - 1);
    case scan_code::page_up: return turn_page(-area.height);
    case scan_code::page_down: return turn_page(area.height);
    default: return false;
    }
}

bool pick_list::step_to(int item) {
    if (item < 0 || item >= count)
        return false;
    selected = item;
    return true;
}

/// The highlight keeps its row, unless less than a page is left.
bool pick_list::turn_page(int distance) {
    if (!step_to(selected + distance))
        return step_to(distance < 0 ? 0 : count - 1);
    // Since step_to succeeded, there are more items than rows and the upper bound is positive.
    // With 20 items in 8 rows, top 5 and selected 9, Page Down selects 17 and top stops at 12.
    top = std::clamp(top + distance, 0, count - area.height);
    return true;
}

bool pick_list::move_to_letter(char letter) {
    // The search starts after the highlight and wraps, so repeating a letter goes round its items;
    // the last step tries the highlighted item itself. An empty list never gets to the division by
    // count.
    for (int step = 1; step <= count; ++step) {
        const int item = (selected + step) % count;
        if (runtime::to_upper(label_of(item)[0]) == runtime::to_upper(letter))
            return step_to(item);
    }
    return false;
}

} // namespace resident
