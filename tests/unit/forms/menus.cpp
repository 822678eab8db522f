/*
 * Sends keys to a menu bar and compares what ran, and how the bar was left, with a table. Handlers
 * and the help function append to one shared string, which walk() clears before each run.
 */
#include "desk.h"
#include "forms/menu_bar.h"

namespace {

using namespace forms;

/// The initials of the items that ran, and [chapter.paragraph] of the help that was asked for.
std::string done;

// The handlers capture nothing, so a variable of the namespace is where they can leave their
// trace.
void note(char what) { done += what; }

// Quit has no handler: choosing it ends the bar instead.
constexpr menu_entry file_items[] = {
    {"Save", [] { note('s'); }}, {"Load", [] { note('l'); }}, {"Install", [] { note('i'); }}, {"Quit"}};
constexpr menu_entry edit_items[] = {{"Colors", [] { note('c'); }}, {"Keys", [] { note('k'); }}};
// Help has no items and runs its own handler as soon as it is chosen.
constexpr menu menus[] = {
    {"File", 10, 10, file_items},
    {"Edit", 10, 20, edit_items},
    {"Help", 10, 40, {}, [] { note('h'); }},
};

class menus_bar : public desk {
protected:
    menus_bar() {
        help_function = [](int chapter, int paragraph) {
            done += '[' + std::to_string(chapter) + '.' + std::to_string(paragraph) + ']';
        };
    }

    /// Hands the keys to a new bar, with "Install" grayed, until they are used up or one of them ends it.
    std::optional<menu_exit> walk(std::string_view keys) {
        done.clear();
        menu_bar bar(test_colors, menus);
        // The item is identified by its handler, not by its text or position.
        bar.enable(file_items[2].handler, false);
        bar.show();
        type(keys);
        // Keys left over when the bar ends stay queued for the next walk, so a key that ends it
        // must come last.
        while (has_keys())
            if (const auto how = bar.handle(read_event()))
                return how;
        return std::nullopt;
    }
};

TEST_F(menus_bar, keys_open_pull_downs_choose_items_and_leave_only_from_the_bar) {
    struct walking {
        const char* keys;
        const char* done;
        std::optional<menu_exit> exit;
    };
    // Up from Save wraps to Quit, and both directions skip the grayed Install, whose letter does
    // nothing either. Left and Right keep a pull-down open, and wrap at the ends of the bar. Esc
    // and F3 close an open pull-down first and leave just from the bar. Help gives paragraph 0 on
    // the bar and 2 on the second item.
    for (const auto [keys, expected, exit] : {walking{"\r\r", "s", {}},
                                              {"{Down}{Up}\r", "", menu_exit::quit},
                                              {"\r{Down}{Down}\r", "", menu_exit::quit},
                                              {"\ri{End}{Up}\r", "l", {}},
                                              {"\r{Right}\r{Left}\r", "cs", {}},
                                              {"{Left}\r{Right}\r\r", "hs", {}},
                                              {"ek{Esc}e{F3}x", "k", {}},
                                              {"{F3}", "", menu_exit::quit},
                                              {"\r{Esc}{Esc}", "", menu_exit::cancel},
                                              {"{F1}e{Down}{F1}", "[10.0][20.2]", {}}}) {
        // Prints control characters such as Enter as escapes, which keeps the trace readable.
        SCOPED_TRACE(testing::PrintToString(keys));
        EXPECT_EQ(walk(keys), exit);
        EXPECT_EQ(done, expected);
    }
}

} // namespace
