/*
 * Runs the pop-up menu: it offers the items whose conditions hold at that moment and waits for a
 * choice. Actions that leave the menu in place run inside `run`, while its saved screen lives. The
 * others are handed back to `popup_menu`, which calls them after that scope has put the screen
 * back, so they start without the menu on display. Before the menu reopens, the text page is
 * copied anew.
 */
#include "records/settings.h"
#include "resident/actions.h"
#include "resident/kernel/block.h"
#include "resident/menu/dialog.h"
#include "resident/menu/key_in.h"
#include "resident/menu/pick_list.h"
#include "resident/screen/saved_screen.h"
#include "resident/screen/screen_state.h"
#include "resident/text/sounds.h"
#include "resident/viewer/viewer.h"
#include "resident/watch/watch.h"

namespace resident {
namespace {

using records::option;

void view_marked_picture() {
    // The menu was drawn over the screen and its scope in `run` is still open, so the copy has to
    // go back here, before the action.
    saved_screen::put_back();
    view_picture();
}

void point_and_shoot() {
    saved_screen::put_back();
    inspect_cursor(records::hot_key_function::point_and_shoot);
}

void explain_menu() { explain("HM"); }

void toggle_auto_view() { Data.live_flags.toggle(option::auto_view); }

void toggle_watch() {
    // The flag flips first, since the next line reads its new state: switched on, polling takes
    // the method from the options; switched off, it gets none.
    Data.live_flags.toggle(option::watch);
    block.watch_method = Data.live_flags.has(option::watch) ? Data.watch_options.int_no : records::poll_method::none;
    block.watch_countdown = Data.watch_options.rate;
}

enum class condition : std::uint8_t {
    name_marked = 0x01,
    text_screen = 0x02,
    auto_view_on = 0x04,
    auto_view_off = 0x08,
    watch_on = 0x10,
    watch_off = 0x20,
    printing_on = 0x40,
};
using enum condition;

runtime::flags<condition> present_conditions() {
    // One of each on/off pair is set, so the menu offers either the disable or the enable item,
    // never both.
    runtime::flags<condition> present{Data.live_flags.has(option::auto_view) ? auto_view_on : auto_view_off,
                                      Data.live_flags.has(option::watch) ? watch_on : watch_off};
    present.set(name_marked, first_found_trigger() != nullptr);
    present.set(text_screen, screen.is_text());
    present.set(printing_on, !Data.resident_status.has(records::resident_feature::printing_off));
    return present;
}

/// What becomes of the menu when an item is chosen.
enum class course : std::uint8_t {
    stays,   ///< and keeps its copy of the screen
    reopens, ///< after the action, whose changes to the screen are meant to last
    closes,
};

struct menu_item {
    const char* text;
    void (*action)();
    course menu;
    runtime::flags<condition> needs;
};

constexpr menu_item menu_items[] = {
    {"View Picture", view_marked_picture, course::stays, name_marked},
    {"Grab screen image", grab_screen, course::closes},
    {"Auto-view disable", toggle_auto_view, course::stays, auto_view_on},
    {"Auto-view enable", toggle_auto_view, course::stays, auto_view_off},
    {"File List", file_list, course::closes},
    {"Help!", explain_menu, course::stays},
    {"Key in file name", key_in_file_name, course::stays},
    {"Instant Watch", instant_watch, course::reopens, text_screen},
    {"Move Cursor", point_and_shoot, course::stays, text_screen},
    {"Print Picture", print_marked_picture, course::closes, {text_screen, name_marked, printing_on}},
    {"Watch disable", toggle_watch, course::stays, watch_on},
    {"Watch enable", toggle_watch, course::stays, watch_off},
};

class menu final : pick_list {
public:
    menu() : pick_list({.corner = {16, 5}, .width = 18}, style::menu) {}

    /// Carries out the chosen items until one needs the menu gone, and answers that one; null for Esc.
    const menu_item* run() {
        const saved_screen underneath;
        for (;;) {
            // Gathered again each time, for a toggle changes which items apply: after "Auto-view
            // enable", the same row offers "Auto-view disable".
            gather_items();
            const pc::key key = choose();
            if (key.is_escape())
                return nullptr;
            if (key.is_extended(pc::scan_code::f1))
                explain_menu();
            else if (offered(selected).menu == course::stays)
                offered(selected).action();
            else
                return &offered(selected);
        }
    }

private:
    // An item without needs is offered on any screen. With a text screen, no name marked, printing
    // on, and auto-view and watch both off, entries 1, 3 to 8 and 11 remain, so `count` and the
    // height become 8.
    void gather_items() {
        const runtime::flags<condition> present = present_conditions();
        count = 0;
        for (unsigned index = 0; index < std::size(menu_items); ++index)
            if (present.has_all(menu_items[index].needs))
                indexes[count++] = index;
        area.height = count;
    }

    // `item` is a row of the menu and must be below `count`, since later elements of `indexes` are
    // stale or unset. The result lies in the constant table and outlasts the menu.
    const menu_item& offered(int item) const { return menu_items[indexes[item]]; }

    label label_of(int item) const override {
        label text;
        text.assign(offered(item).text);
        return text;
    }

    std::array<std::uint8_t, std::size(menu_items)> indexes;
};

} // namespace

void popup_menu() {
    if (!check_popup_mode()) {
        play_sound(sound::error);
        return;
    }
    for (menu choices; const menu_item* item = choices.run();) {
        // Only "Instant Watch" reopens the menu, and it needs a text screen, the kind that
        // `keep_anew` copies.
        item->action();
        if (item->menu == course::closes)
            return;
        // The menu comes back over what the action left on the screen.
        if (!saved_screen::keep_anew())
            return play_sound(sound::error);
    }
}

} // namespace resident
