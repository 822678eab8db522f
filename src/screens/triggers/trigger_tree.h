#pragma once

#include "records/watch.h"

#include <array>
#include <cstdint>
#include <span>

namespace screens {

/// Where the file name lies, as the string form says it.
enum class name_phrase : std::uint8_t {
    begins_by_string,
    ends_by_string,
    located_by_string,
    begins_on_screen,
    ends_on_screen,
    located_on_screen,
};

/// A watch string in the terms of its form. Columns and rows count from 1.
struct string_entry {
    static constexpr std::int16_t at_cursor = INT16_MIN;

    runtime::fixed_text<33> string;
    records::select_attributes trigger_attributes = records::any_attribute;
    std::uint8_t scol = 1;
    std::uint8_t ecol = 80;
    std::uint8_t srow = 1;
    std::uint8_t erow = 50;
    bool ignore_case = false;

    bool has_location = false; ///< whether the rest applies
    bool takes_rightmost = false;
    name_phrase location = name_phrase::located_by_string;
    std::int16_t name_column = 0; ///< like the next, an offset or `at_cursor`
    std::int16_t name_row = 0;
    runtime::fixed_text<32> skip_chars;
    runtime::fixed_text<16> term_chars = records::default_term_chars;
    records::select_attributes key_select = records::any_attribute;
    records::change_attributes key_change = records::blinking;

    bool fits_columns() const { return ecol - scol + 1 >= int(string.size()); }

    bool operator==(const string_entry&) const = default;
};

struct group_entry {
    runtime::fixed_text<21> id_name;
    bool needs_all = true; ///< of its members; otherwise any one will do

    bool operator==(const group_entry&) const = default;
};

/// A group or a watch string; the part of the other kind is unused.
struct trigger_node {
    records::trigger_type type = records::trigger_type::group;
    std::uint8_t level = 0;
    runtime::flags<records::trigger_action> actions = records::trigger_action::auto_view;
    records::layout_set_name layout_name;
    group_entry group;
    string_entry watch;

    bool is_watch_string() const { return type == records::trigger_type::watch_string; }

    bool operator==(const trigger_node&) const = default;
};

/// The tree while it is edited, depth first from the root group. A node and all below it are its branch.
///
/// A change within a branch moves only the nodes behind it, so the forms of the enclosing groups stay bound to theirs.
class trigger_tree {
public:
    static constexpr int root = 0;
    static constexpr int max_members = 16;

    trigger_node& operator[](int node) { return table[node]; }
    const trigger_node& operator[](int node) const { return table[node]; }
    std::span<const trigger_node> nodes() const { return {table.data(), std::size_t(count)}; }

    int branch_size(int node) const;
    int member_count(int group) const;
    int member(int group, int position) const;

    /// Whether the group can take another member of that type, and the tree could still be stored.
    bool has_room(int group, records::trigger_type type) const;

    /// Gives the group a new last member.
    int add_member(int group, records::trigger_type type);

    /// Makes the branch take up so many nodes, which the caller then fills. None removes it.
    void resize_branch(int node, int size);

private:
    void move_tail(int from, int to);

    std::array<trigger_node, records::max_triggers> table;
    int count = 1;
};

} // namespace screens
