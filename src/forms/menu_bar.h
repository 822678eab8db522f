#pragma once

#include "forms/event.h"
#include "forms/window.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace forms {

using command = void (*)();

struct menu_entry {
    const char* text;
    command handler = nullptr; ///< an item without one ends the bar
};

/// A title of the bar with its pull-down. A title without items has a handler of its own.
struct menu {
    const char* title;
    int width;
    int help_chapter;
    std::span<const menu_entry> items;
    command handler = nullptr;
};

/// How the user left the bar: by Esc or a click elsewhere, or by F3 or an item without a handler.
enum class menu_exit : std::uint8_t { cancel, quit };

/// A row of titles at the top of the screen. A pull-down stays open while and after the handler of its item runs.
class menu_bar : public window {
public:
    static constexpr std::size_t max_menus = 4;

    menu_bar(const palette& colors, std::span<const menu> menus);

    /// Grays the item that has this handler, or gives it back.
    void enable(command handler, bool on);

    void set_colors(const palette& changed);

    std::optional<menu_exit> handle(const event& input);

private:
    class pull_down : public window {
    public:
        pull_down() : window({}) {}

        void drop(const menu& chosen, int column);
        void set_enabled(int index, bool on);
        void select_first_enabled(int index, direction way);
        bool select_by_letter(char letter);

        /// Whether the event chooses an item, which is then the selected one.
        bool is_chosen_by(const event& input);

        std::span<const menu_entry> items;
        int selected = 0;

    private:
        void paint(pen ink) override;
        bool select_by_click(const event& click);
        bool is_enabled(int index) const { return (grayed >> index & 1) == 0; }

        unsigned grayed = 0;
    };

    void paint(pen ink) override;
    std::optional<menu_exit> handle_on_bar(const event& input);
    std::optional<menu_exit> handle_in_pull_down(const event& input);
    std::optional<menu_exit> run_item();
    template <typename Test> bool open_title_where(Test matches);
    void select_title(int index);
    void step_to_pull_down(direction way);
    void open_title();
    area title_place(int index) const;
    pull_down& current_pull_down() { return pull_downs[selected]; }

    std::span<const menu> menus;
    std::array<pull_down, max_menus> pull_downs;
    int selected = 0;
};

} // namespace forms
