#include "screens/triggers/group_form.h"

#include "forms/display.h"
#include "forms/list_field.h"
#include "screens/triggers/layout_name_field.h"
#include "screens/triggers/node_form.h"
#include "screens/triggers/stored_tree.h"
#include "screens/triggers/string_form.h"

#include <optional>

namespace screens {
namespace {

using records::trigger_action;
using records::trigger_type;

constexpr int form_width = 40;
constexpr int form_height = 16;

constexpr forms::label labels[] = {
    {1, 1, "Group name    :"},
    {2, 1, "Default layout:"},
    {4, 1, "Look for     of the following triggers"},
    {5, 1, "on the application screen:"},
    {7, 2, "Type   Name or string"},
    forms::rule(8, 1, 6),
    forms::rule(8, 9, 30),
    {13, 7, "Beep on find"},
    {13, 27, "Auto view"},
    forms::rule(14, 0, form_width),
};

constexpr forms::label kind_question[] = {{0, 1, "Are you adding a new"}, {3, 10, "or"}};

// Inlined, its fields would take up the stack once for every group that is open.
[[gnu::noinline]] std::optional<trigger_type> choose_node_kind() {
    dialog form("Choose One", chapter::new_trigger, kind_question, panel::second);
    form.is_pop_up = true;
    forms::menu_item watch_string(form, {2, 5}, "Watch string", "Choose one");
    forms::menu_item group(form, {4, 8}, "Group", "Choose one");
    form.resize(kind_question[0].place.right() + 1, group.place.bottom() + 1);
    if (form.run() != result::chosen)
        return std::nullopt;
    return form.is_on(group) ? trigger_type::group : trigger_type::watch_string;
}

class member_list final : public forms::list_field {
public:
    member_list(forms::form& owner, const trigger_tree& tree, int group)
        : list_field(owner, {9, 1, 38, 4}, forms::list_frame::scroll_bar, "Hit space to edit trigger string/group"),
          tree(tree), group(group) {
        help_chapter = chapter::trigger_members;
    }

    int count() const override { return tree.member_count(group); }

    forms::field_text row_text(int index) const override {
        const trigger_node& member = tree[tree.member(group, index)];
        forms::field_text row(member.is_watch_string() ? "STRING  " : "GROUP   ");
        row.append(member.is_watch_string() ? member.watch.string.view() : member.group.id_name.view());
        return row;
    }

private:
    const trigger_tree& tree;
    int group;
};

result edit_group(trigger_workspace& workspace, int node, bool is_new);

class group_form final : public node_form {
public:
    group_form(trigger_workspace& workspace, int node)
        : node_form("Trigger Group", chapter::trigger_group, labels, workspace, node) {
        remove.protect(node == trigger_tree::root);
        cascade(edited.level);
    }

private:
    bool has_other_changes() const override;
    void act_on(result reason) override;
    void cascade(int depth);
    void add_member();
    void edit_member(int member, bool is_new);

    forms::text_field name{*this, {1, 17, 23}, edited.group.id_name.buffer()};
    layout_name_field layout{*this, {2, 17, 23}, edited.layout_name};
    forms::choice_field operation{*this, {4, 10, 3}, edited.group.needs_all, "ANY,ALL"};
    member_list list{*this, workspace.tree, node};
    forms::check_field beep{*this, {13, 3}, {edited.actions, trigger_action::beep}};
    forms::check_field auto_view{*this, {13, 23}, {edited.actions, trigger_action::auto_view}};
    forms::button ok{*this, {15, 3}, "OK", result::ok};
    forms::button cancel{*this, {15, 8}, "CANCEL", result::cancel};
    forms::button remove{*this, {15, 17}, "DELETE", result::remove};
    forms::button add{*this, {15, 26}, "NEW", result::add};
    forms::button global{*this, {15, 32}, "GLOBAL", result::special};
};

/// Each form lies a little below and to the right of its parent's, and starts again where the screen ends.
void group_form::cascade(int depth) {
    constexpr int step = 2;
    constexpr int margin_rows = 6;
    const int last_column = forms::display_columns() - form_width - 1;
    const int column = (depth + 1) * step;
    move_to((depth % (forms::display_rows() - form_height - margin_rows) + 1) * step,
            column > last_column ? column - last_column : column);
}

bool group_form::has_other_changes() const {
    return workspace.kept_layouts.differs() || (node == trigger_tree::root && workspace.pacing != watch_pacing{});
}

void group_form::act_on(result reason) {
    if (reason == result::add)
        add_member();
    else if (reason == result::special)
        edit_watch_settings(workspace.pacing, panel::second);
    else if (reason == result::chosen && is_on(list))
        edit_member(workspace.tree.member(node, list.selected()), false);
}

void group_form::add_member() {
    trigger_tree& tree = workspace.tree;
    // Where not even a group fits there is nothing to ask.
    if (!tree.has_room(node, trigger_type::group))
        return forms::beep();
    const std::optional<trigger_type> kind = choose_node_kind();
    if (!kind || !tree.has_room(node, *kind))
        return forms::beep();
    edit_member(tree.add_member(node, *kind), true);
    list.select(list.count() - 1);
}

void group_form::edit_member(int member, bool is_new) {
    if (workspace.tree[member].is_watch_string())
        trigger_string(workspace, member, is_new);
    else
        edit_group(workspace, member, is_new);
}

result edit_group(trigger_workspace& workspace, int node, bool is_new) {
    const result reason = group_form(workspace, node).edit_node(is_new);
    if (reason == result::ok)
        workspace.kept_layouts.renew();
    return reason;
}

} // namespace

void edit_triggers() {
    trigger_workspace workspace;
    if (!workspace.kept_layouts)
        return report_no_memory();
    convert_from_common(Data.watch_options, workspace.tree);
    if (edit_group(workspace, trigger_tree::root, false) != result::ok)
        return workspace.kept_layouts.restore();
    convert_to_common(workspace.tree, Data.watch_options);
    workspace.pacing.store();
}

} // namespace screens
