#include "screens/triggers/trigger_tree.h"

#include <algorithm>
#include <cstring>

namespace screens {

int trigger_tree::branch_size(int node) const {
    int end = node + 1;
    while (end < count && table[end].level > table[node].level)
        ++end;
    return end - node;
}

int trigger_tree::member_count(int group) const {
    const int end = group + branch_size(group);
    int members = 0;
    for (int node = group + 1; node < end; node += branch_size(node))
        ++members;
    return members;
}

int trigger_tree::member(int group, int position) const {
    int node = group + 1;
    while (position-- > 0)
        node += branch_size(node);
    return node;
}

bool trigger_tree::has_room(int group, records::trigger_type type) const {
    if (count == records::max_triggers || member_count(group) >= max_members)
        return false;
    return type != records::trigger_type::watch_string ||
           std::size_t(std::ranges::count_if(nodes(), &trigger_node::is_watch_string)) < records::max_watch_items;
}

int trigger_tree::add_member(int group, records::trigger_type type) {
    const int node = group + branch_size(group);
    move_tail(node, node + 1);
    table[node] = {};
    table[node].type = type;
    table[node].level = table[group].level + 1;
    return node;
}

void trigger_tree::resize_branch(int node, int size) { move_tail(node + branch_size(node), node + size); }

void trigger_tree::move_tail(int from, int to) {
    std::memmove(table.data() + to, table.data() + from, (count - from) * sizeof(trigger_node));
    count += to - from;
}

} // namespace screens
