#include "screens/triggers/string_form.h"

#include "core/resident_link.h"
#include "core/view_requests.h"
#include "forms/display.h"
#include "screens/attributes/attribute_fields.h"
#include "screens/files/file_selector.h"
#include "screens/layouts/sample_screen.h"
#include "screens/triggers/layout_name_field.h"

namespace screens {
namespace {

using forms::trait;
using records::trigger_action;

constexpr int narrow_width = 41;
constexpr int full_width = 77;
constexpr int form_height = 18;
constexpr int max_skip_chars = 20;

constexpr forms::label labels[] = {
    {1, 1, "Watch for the string:"},
    {3, 6, "With the following attributes:"},
    {6, 1, "Between screen columns     to      and"},
    {7, 16, "rows        to"},
    {11, 5, "Ignore case on watch string"},
    {12, 5, "Beep on find"},
    {13, 5, "Auto view"},
    {14, 5, "Image file name may be located with"},
    {15, 5, "a match on this trigger string."},
    forms::rule(16, 0, narrow_width),
    forms::vertical_rule(0, narrow_width, form_height),
    {16, narrow_width, "\xB4"},
    {1, 49, "The image file name is"},
    {5, 46, "Column:         Row:"},
    {7, 48, "that have the following"},
    {8, 51, "screen attributes:"},
    {11, 43, "Delimited by:"},
    {12, 43, "Ignore:"},
    {14, 43, "Highlight picture file name with:"},
    {17, 43, "Use layout:"},
};

constexpr char first_phrases[] = "the 8 characters that,the rightmost 8 characters that";

/// In the order of `name_phrase`.
constexpr char second_phrases[] = "begin relative to the string,end relative to the string,"
                                  "are located relative to the string,"
                                  "begin at screen location,end at screen location,are located at screen location";

constexpr char offset_prompt[] = "Enter number or C for CURSOR";
static_assert(string_entry::at_cursor == forms::offset_field::at_cursor);

/// With the resident part, its inspector tells the place and the colours of any cell.
bool inspect_sample(const char* name) {
    const forms::display_hand_over lent;
    if (!show_sample_screen(name, core::tsr_present() ? sample_wait::none : sample_wait::until_escape))
        return false;
    if (core::tsr_present())
        core::tsr_inspect_screen();
    return true;
}

void sample_screen() {
    const core::name_list names = file_selector({.title = "Select Screen(s)",
                                                 .wildcards = "*.lvt",
                                                 .describe = core::describe_by_kind,
                                                 .colors = panel::second});
    if (names.empty())
        return;
    if (const runtime::path name = names[0]; !inspect_sample(name.c_str()))
        error_message("Could not find %s", name);
}

class string_form final : public node_form {
public:
    string_form(trigger_workspace& workspace, int node)
        : node_form("Trigger String Definition", chapter::trigger_string, labels, workspace, node) {
        move_to(2, 0);
        follow_location_box();
    }

private:
    bool may_end(result reason) override;
    void act_on(result reason) override;
    void follow_location_box();

    string_entry& entry = edited.watch;

    forms::text_field string{*this, {1, 23, 18}, entry.string.buffer()};
    select_attributes_field attributes{*this, {4, 1, 39}, entry.trigger_attributes};
    forms::number_field scol{*this, {6, 23, 4}, entry.scol, text_columns, "Enter column to start watch"};
    forms::number_field ecol{*this, {6, 31, 4}, entry.ecol, text_columns, "Enter column to stop watch"};
    forms::number_field srow{*this, {7, 24, 3}, entry.srow, text_rows, "Enter row to start watch"};
    forms::number_field erow{*this, {7, 32, 3}, entry.erow, text_rows, "Enter row to stop watch"};
    forms::check_field ignore_case{*this, {11, 1}, entry.ignore_case};
    forms::check_field beep{*this, {12, 1}, {edited.actions, trigger_action::beep}};
    forms::check_field auto_view{*this, {13, 1}, {edited.actions, trigger_action::auto_view}};
    forms::check_exit_field has_location{*this, {14, 1}, entry.has_location};

    forms::choice_field first_phrase{*this,         {2, 42, 35},          entry.takes_rightmost,
                                     first_phrases, forms::toggle_prompt, trait::centered};
    forms::choice_field second_phrase{*this,          {3, 42, 35},          entry.location,
                                      second_phrases, forms::toggle_prompt, trait::centered};
    forms::offset_field name_column{*this, {5, 53, 6}, entry.name_column, column_offsets, offset_prompt};
    forms::offset_field name_row{*this, {5, 66, 6}, entry.name_row, row_offsets, offset_prompt};
    select_attributes_field name_attributes{*this, {9, 42, 35}, entry.key_select, trait::centered};
    forms::text_field delimiters{*this, {11, 57, 15}, entry.term_chars.buffer()};
    forms::text_field ignored{*this, {12, 57, max_skip_chars}, entry.skip_chars.buffer().first(max_skip_chars + 1)};
    change_attributes_field highlight{*this, {15, 42, 35}, entry.key_change, trait::centered};
    layout_name_field layout{*this, {17, 55, 22}, edited.layout_name};

    forms::button ok{*this, {17, 3}, " OK ", result::ok};
    forms::button cancel{*this, {17, 10}, "CANCEL", result::cancel};
    forms::button remove{*this, {17, 20}, "DELETE", result::remove};
    forms::button sample{*this, {17, 30}, "SAMPLE", result::special};
};

bool string_form::may_end(result reason) {
    if (reason == result::cancel || entry.fits_columns())
        return true;
    // The box keeps in step with the width of the form.
    if (reason == result::toggled)
        entry.has_location = !entry.has_location;
    error_message("The space between the starting and ending columns is too small to contain the watch string.");
    return false;
}

void string_form::act_on(result reason) {
    if (reason == result::toggled)
        follow_location_box();
    else if (reason == result::special)
        sample_screen();
}

void string_form::follow_location_box() {
    resize(entry.has_location ? full_width : narrow_width, form_height);
    for (forms::field* each = &first_phrase; each != &ok; each = each->next_field())
        each->protect(!entry.has_location);
}

} // namespace

// Inlined, its fields would take up the stack once for every group that is open.
[[gnu::noinline]] void trigger_string(trigger_workspace& workspace, int node, bool is_new) {
    string_form(workspace, node).edit_node(is_new);
}

} // namespace screens
