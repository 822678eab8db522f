#include "screens/triggers/saved_branch.h"

namespace screens {

saved_branch::saved_branch(branch_stack& stack, trigger_tree& tree, int node)
    : stack(stack), tree(tree), node(node), size(tree.branch_size(node)), first(stack.size()) {
    for (int each = 0; each < size; ++each)
        if (!stack.insert(first + each, &tree[node + each]))
            return;
}

saved_branch::~saved_branch() {
    while (stack.size() > first)
        stack.erase(stack.size() - 1);
}

// Inlined, its copy of a node would take up the stack once for every group that is open.
[[gnu::noinline]] bool saved_branch::differs() const {
    if (tree.branch_size(node) != size)
        return true;
    trigger_node saved;
    for (int each = 0; each < size; ++each) {
        stack.read(first + each, &saved);
        if (saved != tree[node + each])
            return true;
    }
    return false;
}

void saved_branch::restore() const {
    tree.resize_branch(node, size);
    for (int each = 0; each < size; ++each)
        stack.read(first + each, &tree[node + each]);
}

} // namespace screens
