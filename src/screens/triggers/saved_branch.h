#pragma once

#include "forms/row_store.h"
#include "runtime/scope.h"
#include "screens/triggers/trigger_tree.h"

namespace screens {

/// The saved branches of all open forms, the innermost last, in one block of DOS memory.
struct branch_stack : forms::row_store {
    branch_stack() : row_store(sizeof(trigger_node)) {}
};

/// A branch as it was when its form opened.
class saved_branch : runtime::pinned {
public:
    saved_branch(branch_stack& stack, trigger_tree& tree, int node);
    ~saved_branch();

    /// False when there was no memory for it.
    explicit operator bool() const { return stack.size() >= first + size; }

    bool differs() const;
    void restore() const;

private:
    branch_stack& stack;
    trigger_tree& tree;
    int node;
    int size;
    int first; ///< its place on the stack
};

} // namespace screens
