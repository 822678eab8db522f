#include "screens/triggers/node_form.h"

namespace screens {

node_form::node_form(const char* title, int help_chapter, std::span<const forms::label> labels,
                     trigger_workspace& workspace, int node)
    : dialog(title, help_chapter, labels), workspace(workspace), node(node), edited(workspace.tree[node]) {}

result node_form::edit_node(bool is_new) {
    const saved_branch before(workspace.saved, workspace.tree, node);
    if (!before)
        report_no_memory();
    const result reason = before ? run_to_end(before, is_new) : result::cancel;
    if (reason == result::remove || (reason == result::cancel && is_new))
        workspace.tree.resize_branch(node, 0);
    else if (reason == result::cancel && before)
        before.restore();
    return reason;
}

result node_form::run_to_end(const saved_branch& before, bool is_new) {
    for (;;) {
        const result reason = run();
        if (reason == result::ok || (reason == result::remove && may_remove()) ||
            (reason == result::cancel && may_cancel(is_new || before.differs() || has_other_changes())))
            return reason;
        act_on(reason);
    }
}

bool node_form::may_remove() const {
    return ask_yes_no(edited.is_watch_string() ? "Do you really want to delete this string"
                                               : "Do you really want to delete this group");
}

} // namespace screens
