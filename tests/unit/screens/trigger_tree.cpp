/*
 * Checks the trigger tree of the settings screens: its conversion to and from the flat stored
 * table, its limits, and the saving and restoring of branches. In both forms a node stands
 * directly before its members; the table gives the depth as a level. opened() and stored_form()
 * convert in the two directions, and stored_form() also expects its table to pass vet_settings().
 * outline() turns a tree into a short text to compare.
 */
#include "fake/dos.h"
#include "graphics/display.h"
#include "records/config_file.h"
#include "screens/triggers/saved_branch.h"
#include "screens/triggers/stored_tree.h"

#include <gtest/gtest.h>

#include <random>

namespace screens {
namespace {

using namespace records;
using enum trigger_type;

constexpr int root = trigger_tree::root;

/// Such as "ANY(s ALL(s s))".
std::string outline(const trigger_tree& tree, int node = root) {
    if (tree[node].is_watch_string())
        return "s";
    std::string text = tree[node].group.needs_all ? "ALL(" : "ANY(";
    for (int position = 0; position < tree.member_count(node); ++position)
        text += (position > 0 ? " " : "") + outline(tree, tree.member(node, position));
    return text + ")";
}

trigger_tree opened(const watch_options& stored) {
    trigger_tree tree;
    convert_from_common(stored, tree);
    return tree;
}

bool is_sound(const watch_options& stored) {
    // The check takes complete settings, so the table is put into a body that is otherwise zero.
    settings_body body{};
    body.watch_options = stored;
    return vet_settings(body, graphics::can_show);
}

watch_options stored_form(const trigger_tree& tree) {
    watch_options stored{};
    convert_to_common(tree, stored);
    EXPECT_TRUE(is_sound(stored));
    return stored;
}

// The fields of a stored trigger that show the shape of the tree; the index is left out and
// checked on its own.
struct record {
    trigger_type type;
    std::uint8_t level;
    group_operation operation;

    bool operator==(const record&) const = default;
};

constexpr auto all = group_operation::all;
constexpr auto any = group_operation::any;

TEST(trigger_tree, stores_each_node_with_the_operation_of_its_group) {
    trigger_tree tree;
    const int inner = tree.add_member(root, group);
    tree[inner].group.needs_all = false;
    // "second" is added before "first", yet it is stored behind it, because the table follows the
    // tree and not the order of adding.
    tree[tree.add_member(root, watch_string)].watch.string = "second";
    tree[tree.add_member(inner, watch_string)].watch.string = "first";

    const watch_options stored = stored_form(tree);
    std::vector<record> records;
    for (const trigger_item& each : stored.triggers())
        records.push_back({each.type, each.level, each.operation});
    // A record holds the operation of the group it belongs to: "first" has any from the inner
    // group, and that group itself has all from the root.
    EXPECT_EQ(records, (std::vector<record>{
                           {all_root, 0, all}, {group, 1, all}, {watch_string, 2, any}, {watch_string, 1, all}}));
    EXPECT_EQ(stored.item[stored.trigger[2].index].string.view(), "first");
    EXPECT_EQ(stored.item[stored.trigger[3].index].string.view(), "second");
    EXPECT_TRUE(std::ranges::equal(opened(stored).nodes(), tree.nodes()));
}

TEST(trigger_tree, opens_unusual_tables) {
    constexpr trigger_type unknown{7};
    // A group's kind is read from the operation of the record after it, even one that is no
    // member: of two empty groups the first opens as ALL because of the second, and the last as
    // ANY. A string at level 0 gets a root put above it. The two records of unknown type leave one
    // group, which holds the string.
    const std::pair<std::vector<record>, std::string> cases[] = {
        {{}, "ALL()"},
        {{{all_root, 0, all}}, "ANY()"},
        {{{all_root, 0, all}, {group, 1, all}, {group, 1, all}}, "ALL(ALL() ANY())"},
        {{{watch_string, 0, any}}, "ALL(s)"},
        {{{group, 0, any}, {unknown, 1, any}, {unknown, 1, any}, {watch_string, 2, all}}, "ANY(ALL(s))"},
    };
    for (const auto& [records, expected] : cases) {
        watch_options stored{};
        // The index stays zero in the records, so a single item serves them.
        stored.item_count = 1;
        for (const record& each : records) {
            trigger_item& node = stored.trigger[stored.trigger_count++];
            std::tie(node.type, node.level, node.operation) = std::tie(each.type, each.level, each.operation);
        }
        ASSERT_TRUE(is_sound(stored)) << expected;
        EXPECT_EQ(outline(opened(stored)), expected);
    }
}

TEST(trigger_tree, stores_the_place_of_the_file_name_and_reads_it_back) {
    using enum name_phrase;
    // This value stands in place of a column or row number and means that the cursor's is used.
    constexpr int cursor = string_entry::at_cursor;
    // In the key options 1 means rightmost, 2 begins and 4 ends, so rightmost and begins give 03h.
    // In the offset options the high digit is for the column and the low one for the row, with 1
    // for screen, 2 for string and 4 for cursor: cursor column and screen row 3 give 41h. An
    // offset at the cursor is stored as 0.
    const struct {
        bool rightmost;
        name_phrase phrase;
        int column, row;
        int key_options, offset_options, x, y;
    } cases[] = {
        {false, located_by_string, 9, 0, 0x00, 0x22, 9, 0},
        {true, begins_by_string, -128, 100, 0x03, 0x22, -128, 100},
        {false, ends_on_screen, 127, -100, 0x04, 0x11, 127, -100},
        {false, begins_on_screen, cursor, 3, 0x02, 0x41, 0, 3},
        {true, located_on_screen, 5, cursor, 0x01, 0x14, 5, 0},
        {false, ends_by_string, cursor, cursor, 0x04, 0x44, 0, 0},
    };
    for (const auto& each : cases) {
        trigger_tree tree;
        string_entry& entry = tree[tree.add_member(root, watch_string)].watch;
        entry.has_location = true;
        entry.takes_rightmost = each.rightmost;
        entry.location = each.phrase;
        entry.name_column = each.column;
        entry.name_row = each.row;

        const watch_options stored = stored_form(tree);
        const watch_item& item = stored.item[0];
        EXPECT_EQ(std::tuple(item.key_options.bits, item.offset_options.bits, item.key.x, item.key.y),
                  std::tuple(each.key_options, each.offset_options, each.x, each.y));
        // Node 0 is the root, so the string is node 1.
        EXPECT_EQ(opened(stored)[1].watch, entry);

        entry.has_location = false;
        EXPECT_FALSE(stored_form(tree).item[0].takes_name());
    }
}

TEST(trigger_tree, stores_a_test_that_excludes_nothing_so_that_it_passes) {
    trigger_tree tree;
    // With mask and value both zero, the exclusion would match any attribute, since anything & 0
    // equals 0. Storing must change it so that it matches none.
    tree[tree.add_member(root, watch_string)].watch.trigger_attributes = {};
    EXPECT_TRUE(stored_form(tree).item[0].trigger_attributes.accepts(0x07));
}

TEST(trigger_tree, has_no_room_beyond_what_can_be_stored) {
    trigger_tree tree;
    const int inner = tree.add_member(root, group);
    // The limit of 16 strings is for the whole tree, so the root, with a single member, takes no
    // string either.
    while (tree.has_room(inner, watch_string))
        tree.add_member(inner, watch_string);
    EXPECT_EQ(tree.member_count(inner), 16);
    // The full inner group takes no further group, while the root still does.
    EXPECT_FALSE(tree.has_room(inner, group));
    EXPECT_FALSE(tree.has_room(root, watch_string));
    while (tree.has_room(root, group))
        tree.add_member(root, group);
    // The root, the inner group, its 16 strings and 6 more groups make 24.
    EXPECT_EQ(stored_form(tree).trigger_count, 24);

    // A size of 0 removes the inner group itself along with its strings, so the 6 later groups
    // remain and strings fit again.
    tree.resize_branch(inner, 0);
    EXPECT_EQ(outline(tree), "ALL(ALL() ALL() ALL() ALL() ALL() ALL())");
    EXPECT_TRUE(tree.has_room(root, watch_string));
}

TEST(trigger_tree, opens_whatever_is_sound_and_stores_it_soundly) {
    // The fixed seed gives the same tables in each run.
    std::mt19937 random(1);
    int sound = 0;
    for (int round = 0; round < 2000; ++round) {
        settings_body body{};
        watch_options& stored = body.watch_options;
        // std::ref passes the generator itself; a copy would leave random where it was, and its
        // numbers would come again below.
        std::ranges::generate(std::span(reinterpret_cast<std::uint8_t*>(&stored), sizeof stored), std::ref(random));
        // The count is at least 1, as the indexes are reduced modulo it further down.
        stored.item_count = 1 + random() % max_watch_items;
        stored.trigger_count = random() % (max_triggers + 1);
        for (watch_item& item : stored.item)
            item.string_count %= item.string.capacity + 1;
        // The share runs from 0, no strings at all, to 4, a string wherever one may stand.
        const unsigned share_of_strings = round % 5;
        int deepest = 0;
        for (trigger_item& node : stored.trigger) {
            // The type is made from the raw index, so this must come before the index is reduced.
            // The first node has no group above it and becomes no string.
            node.type = random() % 4 < share_of_strings && deepest > 0 ? watch_string : trigger_type(node.index & 0x31);
            // One time in four the level is one less than the deepest allowed, but after the first
            // node it does not go below 1, so there is a single root.
            node.level = std::max(deepest - int(random() % 4 == 0), std::min(deepest, 1));
            node.index %= stored.item_count;
            // After a group the next node may be one level deeper, after a string it may not.
            deepest = node.level + !node.is_watch_string();
        }
        if (!vet_settings(body, graphics::can_show))
            continue;
        ++sound;
        // Opening may tidy up an odd table, so the second storing is compared with the first and
        // not with the random input.
        const watch_options first = stored_form(opened(stored));
        const watch_options second = stored_form(opened(first));
        ASSERT_EQ(first.item_count, second.item_count);
        ASSERT_EQ(first.trigger_count, second.trigger_count);
    }
    // This guards against a loop that passes because it skipped nearly every table.
    EXPECT_GT(sound, 1000);
}

TEST(saved_branch, puts_back_its_own_branch_and_leaves_the_rest) {
    // The fake supplies the memory that saved branches need.
    fake::dos dos;
    branch_stack stack;
    trigger_tree tree;
    const int inner = tree.add_member(root, group);
    tree.add_member(inner, watch_string);
    tree.add_member(root, watch_string);

    const saved_branch whole(stack, tree, root);
    tree[root].group.needs_all = false;
    {
        // The inner block ends this saved branch before the older one on the same stack is used
        // again.
        const saved_branch part(stack, tree, inner);
        EXPECT_FALSE(part.differs());
        tree[inner + 1].watch.ecol = 40;
        EXPECT_TRUE(part.differs());
        // The branch grows from two nodes to four, so restoring it must also move the string
        // behind it back into place.
        tree.add_member(tree.add_member(inner, group), watch_string);
        part.restore();
        EXPECT_FALSE(part.differs());
    }
    // The root's change to ANY lies outside the inner branch and so remains.
    EXPECT_EQ(outline(tree), "ANY(ALL(s) s)");
    tree.resize_branch(inner, 0);
    // The whole tree was saved before the root became ANY, so ALL returns together with the
    // removed branch.
    whole.restore();
    EXPECT_EQ(outline(tree), "ALL(ALL(s) s)");
}

TEST(saved_branch, is_false_without_memory) {
    fake::dos dos;
    // With no memory left the branch cannot be saved, and the object shows it by converting to
    // false.
    dos.end_of_memory = 0;
    branch_stack stack;
    trigger_tree tree;
    EXPECT_FALSE(saved_branch(stack, tree, root));
}

} // namespace
} // namespace screens
