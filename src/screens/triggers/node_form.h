#pragma once

#include "screens/dialog.h"
#include "screens/far_backup.h"
#include "screens/triggers/saved_branch.h"
#include "screens/triggers/trigger_tree.h"
#include "screens/triggers/watch_settings.h"

namespace screens {

/// What the forms of the trigger editor work on. The settings get the tree and the pacing with the root's OK. Their
/// layouts are edited in place, and go back in the end to what they were at the last OK of any group.
struct trigger_workspace {
    trigger_tree tree;
    branch_stack saved;
    watch_pacing pacing;
    far_backup kept_layouts{Data.global_options.video};
};

/// What the forms of a group and of a watch string have in common. Their fields are bound to the tree itself.
class node_form : public dialog {
public:
    /// Runs the form until it ends with `ok`, `cancel` or `remove`. After the last two the tree has been put right.
    result edit_node(bool is_new);

protected:
    node_form(const char* title, int help_chapter, std::span<const forms::label> labels, trigger_workspace& workspace,
              int node);

    /// Whether a cancel may lose something that is not in the node's branch.
    virtual bool has_other_changes() const { return false; }

    trigger_workspace& workspace;
    const int node;
    trigger_node& edited;

private:
    result run_to_end(const saved_branch& before, bool is_new);
    bool may_remove() const;
};

} // namespace screens
