/*
 * Checks the search of a text screen for given strings and the cutting out of the file names near
 * them. The fixture builds the trigger table in the global Data, with a group ahead of its members
 * and the level giving the depth. scan() writes a text to the page, runs watch_scan() and then
 * collects the names of the found triggers, which pass one at a time through Data.view_file. Found
 * names are also marked on the screen, where highlighted() reads them back.
 */
#include "resident/watch/watch.h"

#include "fake/machine.h"
#include "records/settings.h"
#include "resident/kernel/block.h"
#include "resident/screen/screen_state.h"
#include "resident/watch/screen_words.h"

#include <gtest/gtest.h>

namespace {

using namespace resident;
using namespace records;
using enum group_operation;
using names = std::vector<std::string>;

class watch : public testing::Test {
protected:
    watch() {
        // Data and screen are globals that outlive a test, so both are set afresh here before the
        // root group goes in.
        Data = {};
        Data.live_flags = option::watch;
        screen = {.page_address = pc::far_at(0xB800, 0x1000), .cursor = {20, 1}, .rows = 25, .columns = 80, .mode = 3};
        add_group(0, any);
    }

    void add_group(std::uint8_t level, group_operation of_parent) { add({trigger_type::group, level, of_parent}); }

    /// The name follows the string.
    watch_item& add_string(std::string_view text, std::uint8_t level = 1, group_operation of_parent = any) {
        // The old count is the new item's index, and it ties the trigger to its item.
        const std::uint8_t index = Data.watch_options.item_count++;
        add({trigger_type::watch_string, level, of_parent, index});
        watch_item& item = Data.watch_options.item[index];
        // The rectangle runs from lower left to upper right and exceeds the 80 by 25 screen. The
        // key offset equals the string's length, so the name cell lies right behind the string. A
        // not_value of FFh under an empty mask excludes nothing, and the change turns attribute
        // 07h into 07h & FFh | 80h = 87h, the value highlighted() looks for.
        item = {.rect = {{0, 49}, {131, 0}},
                .key = {std::int8_t(text.size()), 0},
                .trigger_attributes = {.not_value = 0xFF},
                .key_attributes = {.change = {0xFF, 0x80}},
                .term_chars = ",",
                .string_count = std::uint8_t(text.size()),
                .offset_options = {offset_option::string_row, offset_option::string_column}};
        item.string.assign(text);
        return item;
    }

    /// Rows are separated by line feeds.
    void show(std::string_view text) {
        // Filling the page with blanks of attribute 07h also wipes the marks of an earlier scan.
        pc::far_fill16(screen.page_address, 0x0720, 80 * 25);
        pc::cell_position place{};
        for (const char c : text) {
            if (c == '\n') {
                place = {0, std::uint8_t(place.row + 1)};
            } else {
                // Writing the character byte alone keeps the attribute at 07h.
                pc::poke8(screen.address_of(place), c);
                ++place.column;
            }
        }
    }

    names scan(std::string_view text) {
        show(text);
        watch_scan();
        names found;
        // The names come in the order of the trigger table, not of the screen. Each one must be
        // copied out before the next replaces it in Data.view_file.
        for (const trigger_item* trigger = first_found_trigger(); trigger; trigger = next_found_trigger()) {
            take_trigger_name(*trigger);
            found.emplace_back(Data.view_file.view());
        }
        return found;
    }

    std::string highlighted() {
        std::string text;
        for (unsigned cell = 0; cell < 80 * 25; ++cell)
            if (pc::peek8(screen.page_address + (2 * cell + 1)) == 0x87)
                text += char(pc::peek8(screen.page_address + 2 * cell));
        return text;
    }

    fake::machine machine;

private:
    // Records are appended, so the order of the calls is the order of the tree: members must
    // follow their group directly.
    static void add(const trigger_item& node) { Data.watch_options.trigger[Data.watch_options.trigger_count++] = node; }
};

TEST_F(watch, cuts_the_name_out_as_the_item_says) {
    using enum key_option;
    using enum offset_option;
    // In "no name at first" a terminator stands where the name should be, so the search goes on to
    // the next string. Ignoring case also lets [ match {. In "p{ tiger" column 5 is the g: without
    // an option the name grows both ways from there, and otherwise it gives "ger" or "tig". In
    // "row's end" the name fills the row up to column 79 and does not run on into the next.
    const struct {
        std::string what;
        std::function<void(watch_item&)> change;
        std::string screen;
        names expected;
    } cases[] = {
        {"terminator", [](auto&) {}, "x p{ cat,dog", {"cat"}},
        {"no name at first", [](auto&) {}, "p{ ,\np{ dog", {"dog"}},
        {"exact case", [](auto&) {}, "P{ cat", {}},
        {"any case", [](auto& item) { item.comp_options = comp_option::ignore_case; }, "P[ cat", {"cat"}},
        {"skipped", [](auto& item) { item.skip_chars = "-"; }, "p{ big-cat", {"bigcat"}},
        {"only skipped", [](auto& item) { item.skip_chars = "-"; }, "p{ --", {}},
        {"both ways", [](auto& item) { item.key.x = 5; }, "p{ tiger", {"tiger"}},
        {"begins", [](auto& item) { item.key.x = 5, item.key_options = begins_at_cell; }, "p{ tiger", {"ger"}},
        {"ends", [](auto& item) { item.key.x = 5, item.key_options = ends_at_cell; }, "p{ tiger", {"tig"}},
        {"last 8", [](auto& item) { item.key_options = last_8_characters; }, "p{ 0123456789", {"23456789"}},
        {"long", [](auto&) {}, "p{ " + std::string(70, 'n'), {std::string(63, 'n')}},
        {"row's end", [](auto&) {}, std::string(74, ' ') + "p{ cat\ndog", {"cat"}},
        {"above the screen", [](auto& item) { item.key.y = -1; }, "p{ cat", {}},
        {"from the corner",
         [](auto& item) {
             // The key is still {3, 0}, now counted from the screen's corner, so it points at
             // "cat" and not behind the string in row 2.
             item.offset_options = {screen_row, screen_column};
         },
         "   cat\n\n   p{ dog",
         {"cat"}},
        {"from the cursor",
         [](auto& item) {
             // The cursor is at column 20, row 1, so an offset of -20 columns leads to column 0 of
             // row 1, where "dog" stands.
             item.offset_options = {cursor_row, cursor_column}, item.key = {-20, 0};
         },
         "p{ cat\ndog",
         {"dog"}},
        {"rectangle",
         [](auto& item) {
             // This allows columns 1 to 3 and rows 1 to 2. The string with its blank takes three
             // columns: above "ant" it is in row 0, before "cat" it reaches column 4, and before
             // "dog" it fits.
             item.rect = {{1, 2}, {3, 1}};
         },
         " p{ ant\n  p{ cat\n p{ dog",
         {"dog"}},
        {"attribute", [](auto& item) { item.trigger_attributes.use_value = 1; }, "p{ cat", {}},
    };
    watch_item& item = add_string("p{ ");
    // item refers into Data, so a change reaches the scan directly; the copy undoes it before the
    // next case.
    const watch_item plain = item;
    for (const auto& each : cases) {
        item = plain;
        each.change(item);
        EXPECT_EQ(scan(each.screen), each.expected) << each.what;
    }
}

TEST_F(watch, combines_strings_through_their_groups) {
    // The table reads ANY(ALL(a: must ANY(b:)) c:). Without begins_at_cell a name would grow left
    // over its own "a:", as no blank parts them. "must" has no offset options and so adds no name
    // of its own.
    add_group(1, any);
    add_string("a:", 2, all).key_options = key_option::begins_at_cell;
    add_string("must", 2, all).offset_options = {};
    add_group(2, all);
    add_string("b:", 3, any).key_options = key_option::begins_at_cell;
    add_string("c:").key_options = key_option::begins_at_cell;

    EXPECT_EQ(scan("c:cow b:bee must a:ant"), (names{"ant", "bee", "cow"}));
    EXPECT_EQ(highlighted(), "cowbeeant");
    // This is the cell of the first found trigger's name: the "ant" behind "a:" starts in column
    // 19.
    EXPECT_EQ(located_name_cell(), (pc::cell_position{19, 0}));
    // Without "must" the whole ALL group fails, and "bee" is lost with it.
    EXPECT_EQ(scan("c:cow b:bee a:ant"), (names{"cow"}));
    EXPECT_EQ(highlighted(), "cow");
    // The nested group finds no "b:", yet that does not fail the ALL group around it.
    EXPECT_EQ(scan("must a:ant"), (names{"ant"}));
    EXPECT_EQ(scan(""), names{});
}

TEST_F(watch, asks_for_an_auto_view_only_when_the_first_name_changes) {
    add_string("p ");
    // Trigger 0 is the root group, so the string just added is trigger 1.
    Data.watch_options.trigger[1].actions = trigger_action::auto_view;
    Data.live_flags = {option::watch, option::auto_view};
    // With DOS busy, the view shows as the pending action.
    block.indos = pc::far_at(0x100, 1);
    pc::poke8(block.indos, 1);

    // The same name in another row starts no new view, but "dog" is viewed again after a scan that
    // found nothing.
    const std::pair<const char*, bool> steps[] = {{"", false},     {"p cat", true}, {"\np cat", false},
                                                  {"p dog", true}, {"", false},     {"p dog", true}};
    for (const auto& [text, viewed] : steps) {
        // The flag would otherwise stay set from the step before.
        block.pending = false;
        scan(text);
        EXPECT_EQ(block.pending, viewed) << text;
    }
}

TEST_F(watch, forgets_its_own_marks_once_switched_off_but_keeps_those_of_an_instant_watch) {
    add_string("p ");
    EXPECT_EQ(scan("p cat"), names{"cat"});
    Data.live_flags = {};
    EXPECT_EQ(first_found_trigger(), nullptr);
    EXPECT_EQ(located_name_cell(), std::nullopt);

    show("p dog");
    // This finds the name although option::watch is off.
    instant_watch();
    ASSERT_NE(first_found_trigger(), nullptr);
    take_trigger_name(*first_found_trigger());
    EXPECT_EQ(Data.view_file.view(), "dog");
}

TEST_F(watch, takes_the_word_under_a_cell) {
    show("see (c:\\cat.pcx) 'now'");
    // Column 8 lies inside the name, which is taken in both directions up to the parentheses.
    // Column 4 is a parenthesis itself, and row 25 is below the last row.
    EXPECT_TRUE(take_word_at({8, 0}));
    EXPECT_EQ(Data.view_file.view(), "c:\\cat.pcx");
    EXPECT_FALSE(take_word_at({4, 0}));
    EXPECT_FALSE(take_word_at({0, 25}));
}

} // namespace
