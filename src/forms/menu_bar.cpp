/*
 * Runs a row of titles at the top of the screen, with a pull-down window for each title that has
 * items. `handle` takes one event at a time: a click on a title comes first, then the event goes
 * to the open pull-down or, when none is shown, to the bar. An empty result means that the menu
 * goes on; a `menu_exit` tells the caller how it was left. Commands run inside `handle`, before it
 * returns.
 */
#include "forms/menu_bar.h"

#include "forms/display.h"
#include "forms/form.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace forms {
namespace {

/// Titles and items have a blank on either side.
constexpr int padding = 1;

/// Counts round: before the first comes the last.
constexpr int wrapped(int index, std::size_t count) { return (index + int(count)) % int(count); }

bool leads_to(char letter, const char* text) { return runtime::to_upper(letter) == initial_of(text); }

bool opens(const event& input) { return input.code == key::enter || input.code == key::space; }

} // namespace

void menu_bar::pull_down::drop(const menu& chosen, int column) {
    std::size_t widest = 0;
    for (const menu_entry& item : chosen.items)
        widest = std::max(widest, std::string_view(item.text).size());
    // One blank on either side: a longest text of 10 characters gives a width of 12. As titles are
    // padded alike, the items' text starts right below the title's when the window opens at the
    // title's column.
    resize(int(widest) + 2 * padding, int(items.size()));
    move_to(1, column);
    show();
}

void menu_bar::pull_down::set_enabled(int index, bool on) {
    // Each item has one bit, which is set while the item is disabled. The selection then moves on
    // only if its own item is now disabled.
    grayed = on ? grayed & ~(1U << index) : grayed | 1U << index;
    select_first_enabled(selected, direction::forward);
}

// Takes an index one step beyond either end: with 4 items, -1 becomes 3 and 4 becomes 0. Disabled
// items are passed over in the given direction, so End with item 3 disabled lands on 2. At least
// one item must be enabled, for the loop ends only on such an item.
void menu_bar::pull_down::select_first_enabled(int index, direction way) {
    selected = wrapped(index, items.size());
    while (!is_enabled(selected))
        selected = wrapped(selected + int(way), items.size());
    repaint();
}

bool menu_bar::pull_down::select_by_letter(char letter) {
    for (int distance = 1; distance <= int(items.size()); ++distance) {
        const int index = wrapped(selected + distance, items.size());
        if (is_enabled(index) && leads_to(letter, items[index].text)) {
            select_first_enabled(index, direction::forward);
            return true;
        }
    }
    return false;
}

bool menu_bar::pull_down::select_by_click(const event& click) {
    // For a click outside the window this index means nothing, so the next line must test the
    // place before it asks about the item.
    const int index = click.within(inside()).row;
    if (!click.is_in(inside()) || !is_enabled(index))
        return false;
    select_first_enabled(index, direction::forward);
    return true;
}

bool menu_bar::pull_down::is_chosen_by(const event& input) {
    // A plain letter both selects and chooses an item, while a click chooses only an enabled one.
    return input.is_click() ? select_by_click(input) : opens(input) || select_by_letter(input.character());
}

void menu_bar::pull_down::paint(pen ink) {
    const int index = ink.row();
    ink.set_color(!is_enabled(index) ? colors.protect : index == selected ? colors.current : colors.fields);
    ink.fill(0, width(), ' ');
    ink.write(padding, items[index].text);
}

menu_bar::menu_bar(const palette& colors, std::span<const menu> menus) : window(colors, edge::none), menus(menus) {
    resize(display_columns(), 1);
    move_to(0, 0);
    for (std::size_t index = 0; index < menus.size(); ++index)
        pull_downs[index].items = menus[index].items;
    set_colors(colors);
}

// Items are found by their handler, so every item that shares it changes, in whichever pull-down
// it stands. A null handler matches the items that quit the menu.
void menu_bar::enable(command handler, bool on) {
    for (pull_down& each : pull_downs)
        for (int index = 0; index < int(each.items.size()); ++index)
            if (each.items[index].handler == handler)
                each.set_enabled(index, on);
}

void menu_bar::set_colors(const palette& changed) {
    colors = changed;
    for (pull_down& each : pull_downs)
        each.colors = changed;
}

area menu_bar::title_place(int index) const {
    // Titles stand side by side without gaps: after widths of 4 and 6 the third place begins at
    // column 6 + 8 = 14.
    int column = 0;
    for (const menu& before : menus.first(index))
        column += before.width + 2 * padding;
    return {0, column, menus[index].width + 2 * padding};
}

void menu_bar::paint(pen ink) {
    for (int index = 0; index < int(menus.size()); ++index) {
        const area place = title_place(index);
        ink.set_color(index == selected ? colors.current : colors.fields);
        ink.fill(place.column, place.width, ' ');
        ink.write(place.column + padding, menus[index].title);
    }
}

std::optional<menu_exit> menu_bar::handle(const event& input) {
    if (input.is_click() && open_title_where([&](int index) { return input.is_in(title_place(index)); }))
        return std::nullopt;
    return current_pull_down().is_shown() ? handle_in_pull_down(input) : handle_on_bar(input);
}

std::optional<menu_exit> menu_bar::handle_on_bar(const event& input) {
    // `handle` has already dealt with clicks on titles, so a click that arrives here missed them
    // all.
    if (input.code == key::escape || input.is_click())
        return menu_exit::cancel;
    switch (input.code) {
    case key::f3:
    case key::ctrl_enter: return menu_exit::quit;
    case key::f1: help_function(menus[selected].help_chapter, 0); break;
    case key::home: select_title(0); break;
    // -1 wraps round to the last title.
    case key::end: select_title(-1); break;
    case key::left:
    case key::shift_tab: select_title(selected - 1); break;
    case key::right:
    case key::tab: select_title(selected + 1); break;
    default:
        if (opens(input) || (input.code == key::down && !menus[selected].items.empty()))
            open_title();
        else if (input.is_printable())
            open_title_where([&](int index) { return leads_to(input.character(), menus[index].title); });
    }
    return std::nullopt;
}

std::optional<menu_exit> menu_bar::handle_in_pull_down(const event& input) {
    pull_down& open = current_pull_down();
    switch (input.code) {
    case key::escape:
    case key::f3: open.hide(); break;
    case key::f1: help_function(menus[selected].help_chapter, open.selected + 1); break;
    case key::home: open.select_first_enabled(0, direction::forward); break;
    case key::end: open.select_first_enabled(-1, direction::backward); break;
    case key::up:
    case key::shift_tab: open.select_first_enabled(open.selected - 1, direction::backward); break;
    case key::down:
    case key::tab: open.select_first_enabled(open.selected + 1, direction::forward); break;
    case key::left: step_to_pull_down(direction::backward); break;
    case key::right: step_to_pull_down(direction::forward); break;
    default:
        if (open.is_chosen_by(input))
            return run_item();
        // Only a click beyond the frame closes the pull-down; one on the border or on a disabled
        // item leaves it open.
        if (input.is_click() && !input.is_in(open.frame()))
            open.hide();
        open.select_by_letter(input.alt_key_letter());
    }
    return std::nullopt;
}

void menu_bar::step_to_pull_down(direction way) {
    select_title(selected + int(way));
    // Down opens a title only if it has items. Enter would also run the command of a title without
    // items, just because the user passed over it.
    handle_on_bar({key::down});
}

std::optional<menu_exit> menu_bar::run_item() {
    pull_down& open = current_pull_down();
    const command handler = open.items[open.selected].handler;
    // A null handler marks an item that leaves the menu. With other items the pull-down stays
    // shown while the command runs and afterwards, unless the command itself changes that.
    if (handler == nullptr) {
        open.hide();
        return menu_exit::quit;
    }
    handler();
    return std::nullopt;
}

template <typename Test> bool menu_bar::open_title_where(Test matches) {
    // Titles are searched from the left, not onwards from the selected one, so of two titles with
    // the same initial a letter reaches only the first.
    for (int index = 0; index < int(menus.size()); ++index) {
        if (matches(index)) {
            select_title(index);
            open_title();
            return true;
        }
    }
    return false;
}

void menu_bar::select_title(int index) {
    // The old pull-down must be hidden before `selected` changes, because `selected` decides which
    // one is current.
    current_pull_down().hide();
    selected = wrapped(index, menus.size());
    repaint();
}

void menu_bar::open_title() {
    const menu& chosen = menus[selected];
    // A title without items is itself a command and needs a handler that is not null.
    if (chosen.items.empty())
        chosen.handler();
    else
        current_pull_down().drop(chosen, title_place(selected).column);
}

} // namespace forms
