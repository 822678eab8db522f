#include "screens/triggers/stored_tree.h"

#include "screens/attributes/attribute_parts.h"

#include <algorithm>

namespace screens {
namespace {

using namespace records;

constexpr std::int16_t at_cursor = string_entry::at_cursor;

/// What a walk through the tree remembers of the latest node at each level.
template <typename Value> using by_level = std::array<Value, max_triggers>;

/// The three things that a column, or a row, may be counted from.
struct axis {
    offset_option string;
    offset_option screen;
    offset_option cursor;
};
constexpr axis columns{offset_option::string_column, offset_option::screen_column, offset_option::cursor_column};
constexpr axis rows{offset_option::string_row, offset_option::screen_row, offset_option::cursor_row};

name_phrase phrase_of(const watch_item& item) {
    using enum name_phrase;
    const bool on_screen = item.offset_options.has_any({columns.screen, rows.screen});
    if (item.key_options.has(key_option::begins_at_cell))
        return on_screen ? begins_on_screen : begins_by_string;
    if (item.key_options.has(key_option::ends_at_cell))
        return on_screen ? ends_on_screen : ends_by_string;
    return on_screen ? located_on_screen : located_by_string;
}

void load_location(const watch_item& item, string_entry& entry) {
    entry.has_location = true;
    entry.takes_rightmost = item.key_options.has(key_option::last_8_characters);
    entry.location = phrase_of(item);
    entry.name_column = item.offset_options.has(columns.cursor) ? at_cursor : item.key.x;
    entry.name_row = item.offset_options.has(rows.cursor) ? at_cursor : item.key.y;
    entry.key_select = item.key_attributes.select;
    entry.key_change = item.key_attributes.change;
}

void load_string(const watch_item& item, string_entry& entry) {
    entry.string = item.string;
    entry.string.truncate(item.string_count);
    entry.trigger_attributes = item.trigger_attributes;
    entry.scol = item.rect.left() + 1;
    entry.ecol = item.rect.right() + 1;
    entry.srow = item.rect.top() + 1;
    entry.erow = item.rect.bottom() + 1;
    entry.ignore_case = item.comp_options.has(comp_option::ignore_case);
    entry.skip_chars = item.skip_chars;
    entry.term_chars = item.term_chars;
    if (item.takes_name())
        load_location(item, entry);
}

/// A group's ALL or ANY is stored with its members, so it is taken from the record that follows.
void load_group(const watch_options& stored, int index, group_entry& entry) {
    entry.id_name = stored.trigger[index].id_name;
    entry.needs_all = index + 1 < stored.trigger_count && stored.trigger[index + 1].operation == group_operation::all;
}

bool is_known(trigger_type type) {
    return type == trigger_type::watch_string || type == trigger_type::all_root || type == trigger_type::group;
}

bool has_members(const watch_options& stored, int index) {
    return index + 1 < stored.trigger_count && stored.trigger[index + 1].level > stored.trigger[index].level;
}

std::int8_t store_offset(int offset, offset_option origin, offset_option cursor, watch_item& item) {
    item.offset_options.set(offset == at_cursor ? cursor : origin);
    return std::int8_t(offset == at_cursor ? 0 : offset);
}

void store_location(const string_entry& entry, watch_item& item) {
    using enum name_phrase;
    const name_phrase phrase = entry.location;
    item.key_options = {};
    item.key_options.set(key_option::last_8_characters, entry.takes_rightmost);
    item.key_options.set(key_option::begins_at_cell, phrase == begins_by_string || phrase == begins_on_screen);
    item.key_options.set(key_option::ends_at_cell, phrase == ends_by_string || phrase == ends_on_screen);
    const bool on_screen = phrase >= begins_on_screen;
    item.key.x = store_offset(entry.name_column, on_screen ? columns.screen : columns.string, columns.cursor, item);
    item.key.y = store_offset(entry.name_row, on_screen ? rows.screen : rows.string, rows.cursor, item);
}

void store_test(const select_attributes& test, select_attributes& stored) {
    stored = test;
    close_empty_exclusion(stored);
}

void store_string(const string_entry& entry, watch_item& item) {
    item.string = entry.string;
    item.string_count = entry.string.size();
    item.rect.lower_left = {std::uint8_t(entry.scol - 1), std::uint8_t(entry.erow - 1)};
    item.rect.upper_right = {std::uint8_t(entry.ecol - 1), std::uint8_t(entry.srow - 1)};
    item.comp_options = {};
    item.comp_options.set(comp_option::ignore_case, entry.ignore_case);
    store_test(entry.trigger_attributes, item.trigger_attributes);
    store_test(entry.key_select, item.key_attributes.select);
    item.key_attributes.change = entry.key_change;
    item.key_found = item.key_width = 0;
    item.key_rows = 1;
    item.skip_chars = entry.skip_chars;
    item.term_chars = entry.term_chars;
    item.offset_options = {};
    if (entry.has_location)
        store_location(entry, item);
}

void store_node(const trigger_node& node, bool is_in_all_group, watch_options& stored) {
    trigger_item& record = stored.trigger[stored.trigger_count++];
    record = {.type = node.type,
              .level = node.level,
              .operation = is_in_all_group ? group_operation::all : group_operation::any,
              .index = 0,
              .status = trigger_status::undecided,
              .actions = node.actions,
              .id_name = node.group.id_name,
              .layout_name = node.layout_name};
    if (node.is_watch_string()) {
        record.index = stored.item_count++;
        store_string(node.watch, stored.item[record.index]);
    }
}

} // namespace

void convert_from_common(const watch_options& stored, trigger_tree& tree) {
    by_level<std::uint8_t> groups{};
    for (int index = 0; index < stored.trigger_count; ++index) {
        const trigger_item& record = stored.trigger[index];
        // The watch takes a record of an unknown type for a group, which does nothing unless it has members.
        if (!is_known(record.type) && !has_members(stored, index))
            continue;
        const trigger_type type = is_known(record.type) ? record.type : trigger_type::group;
        // A watch string that stands alone becomes the member of a new root.
        const bool is_root = record.level == 0 && !record.is_watch_string();
        const int parent = groups[std::max(record.level - 1, 0)];
        groups[record.level] = is_root ? trigger_tree::root : tree.add_member(parent, type);
        trigger_node& node = tree[groups[record.level]];
        node.actions = record.actions;
        node.layout_name = record.layout_name;
        if (record.is_watch_string())
            load_string(stored.item[record.index], node.watch);
        else
            load_group(stored, index, node.group);
    }
}

void convert_to_common(const trigger_tree& tree, watch_options& stored) {
    stored.trigger_count = stored.item_count = 0;
    by_level<bool> needs_all{};
    for (const trigger_node& node : tree.nodes()) {
        needs_all[node.level] = node.group.needs_all;
        // The root counts as its own member.
        store_node(node, needs_all[std::max(node.level - 1, 0)], stored);
    }
    stored.trigger[trigger_tree::root].type = needs_all[0] ? trigger_type::all_root : trigger_type::group;
}

} // namespace screens
