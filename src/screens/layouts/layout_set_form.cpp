#include "screens/layouts/layout_set_form.h"

#include "core/layouts.h"
#include "screens/attributes/attribute_fields.h"
#include "screens/dialog.h"
#include "screens/far_backup.h"
#include "screens/layouts/layout_lists.h"
#include "screens/layouts/layout_values.h"
#include "screens/layouts/sample_screen.h"
#include "screens/mode_pick_field.h"

#include <algorithm>
#include <cstring>

namespace screens {
namespace {

using records::adaptor_kind;
using records::layout_record;
using records::video_options;

constexpr int form_width = 74;

// clang-format off
constexpr forms::label labels[] = {
    {1, 14, "Layout set:"},
    {3, 2, "Video mode:     Hres:      Vres:      Colors:       EMS Usage:"},
    {5, 0, "Which portion of the screen should be used to display the image? (percent)"},
    {6, 5, "Horizontal from        to           Vertical from        to"},
    {8, 5, "Picture justification (if the image is smaller):"},
    forms::rule(9, 0, form_width),
    {10, 4, "Display text found in box between columns     to     and rows    to"},
    {11, 4, "with the following attributes:"},
    {13, 8, "When displaying text over the image, use these attributes:"},
    {14, 11, "Font:       Display Method:        Display Mask:"},
    {16, 0, "Text placement:          Horizontal:     Vertical:     Just:"},
    forms::rule(17, 0, form_width),
};
// clang-format on

constexpr forms::range percentages{0, hundred_percent};

/// The fonts of the adaptor. A layout that was made for a better one keeps its own among the choices.
const char* font_choices(adaptor_kind adaptor, int own_font) {
    // Own fonts count from 0, so 2 is the third choice. On an EGA, a layout with font 2 is offered
    // all three, since its value would otherwise lie outside the list; with font 0 or 1 it is
    // offered two.
    if (adaptor == adaptor_kind::vga || own_font == 2)
        return "8x8,8x14,8x16";
    return adaptor == adaptor_kind::ega || own_font == 1 ? "8x8,8x14" : "8x8";
}

/// A number that the video mode decides.
class mode_number_field final : public forms::number_field {
public:
    mode_number_field(forms::form& owner, forms::area corner, std::uint16_t& variable)
        : number_field(owner, corner.sized(4), variable, {}) {
        protect();
    }
};

class layout_set_form final : public dialog {
public:
    layout_set_form();

    void edit_table(const far_backup& before);

private:
    void handled(forms::field& current) override;
    void act_on(result reason) override;

    int count() const { return working.mode_map_count; }
    layout_record& layout() { return working.mode_map[shown]; }

    bool has_only_stand_in() const;
    void show_layout(int index);
    void append(const layout_record& added);
    void add_new_layout();
    void delete_layout();

    video_options& working = Data.global_options.video;
    const bool was_empty = working.mode_map_count == 0;
    int shown = 0;
    // Stands before the fields, which are bound to its members as they are constructed. Later
    // loads assign to it as a whole, so those bindings stay good.
    layout_values values{};
    runtime::fixed_text<16> heading;

    // clang-format off
    forms::text_field set_name{*this, {1, 26, 20}, values.set_name.buffer(),
                               "Enter the name of the group this layout belongs to (blank for default)"};
    mode_pick_field video_mode{*this, {3, 14}, {values.video_mode, values.hres, values.vres, values.colors},
                               "Hit space for popup menu."};
    mode_number_field hres{*this, {3, 24}, values.hres};
    mode_number_field vres{*this, {3, 35}, values.vres};
    mode_number_field color_count{*this, {3, 48}, values.colors};
    forms::choice_field ems_usage{*this, {3, 65, 6}, values.ems_usage, ems_choices, "EMS requirements for this mode."};
    forms::decimal_field from_x_pct{*this, {6, 21, 6}, values.viewport.lower_left.x, percentages,
                                    "Enter percent of screen to right the viewport starts"};
    forms::decimal_field to_x_pct{*this, {6, 31, 6}, values.viewport.upper_right.x, percentages,
                                  "Enter percent of screen from right edge viewport ends"};
    // The start comes from the upper right corner and the end from the lower left one, because the
    // percentages count down from the top of the screen.
    forms::decimal_field from_y_pct{*this, {6, 55, 6}, values.viewport.upper_right.y, percentages,
                                    "Enter percent of screen from top viewport starts"};
    forms::decimal_field to_y_pct{*this, {6, 65, 6}, values.viewport.lower_left.y, percentages,
                                  "Enter percent of screen from bottom viewport ends"};
    forms::choice_field image_just{*this, {8, 54, 13}, values.image_just, justification_choices};
    forms::check_field text_on{*this, {10, 0}, values.text_on,
                               "Checking this box enables initial text display over graphics image"};
    forms::number_field first_column{*this, {10, 46, 3}, values.text_box.lower_left.x, text_columns,
                                     "Enter leftmost column of text box"};
    forms::number_field last_column{*this, {10, 53, 3}, values.text_box.upper_right.x, text_columns,
                                    "Enter rightmost column of text box"};
    forms::number_field first_row{*this, {10, 66, 2}, values.text_box.upper_right.y, text_rows,
                                  "Enter uppermost row of text box"};
    forms::number_field last_row{*this, {10, 72, 2}, values.text_box.lower_left.y, text_rows,
                                 "Enter bottom row of text box"};
    select_attributes_field text_attributes{*this, {11, 35, 39}, values.text_attributes};
    forms::choice_field display_font{*this, {14, 17, 4}, values.display_font, "", "Select font for text display"};
    forms::choice_field text_opt{*this, {14, 39, 5}, values.text_is_xor, "FIXED,XOR"};
    forms::hex_field text_mask{*this, {14, 60, 2}, values.text_mask, "Enter hexadecimal display mask",
                               records::text_appearance::color_bits};
    forms::choice_field text_place{*this, {16, 16, 8}, values.text_is_absolute, "RELATIVE,ABSOLUTE",
                                   "Relative to image or at absolute coordinate."};
    forms::number_field horizontal{*this, {16, 36, 4}, values.text_column, column_offsets,
                                   "Number of columns to offset text"};
    forms::number_field vertical{*this, {16, 50, 4}, values.text_row, row_offsets, "Number of rows to offset text"};
    forms::choice_field text_just{*this, {16, 61, 13}, values.text_just, anchor_choices, "Select text justification."};
    forms::button ok{*this, {18, 0}, " OK ", result::ok};
    forms::button cancel{*this, {18, 6}, " CANCEL ", result::cancel};
    forms::button remove{*this, {18, 16}, " DELETE ", result::remove};
    forms::button add{*this, {18, 26}, " NEW ", result::add};
    forms::button copy{*this, {18, 33}, " COPY ", result::copy};
    forms::button next{*this, {18, 41}, " NEXT ", result::next};
    forms::button previous{*this, {18, 49}, " PREV ", result::previous};
    forms::button summary{*this, {18, 57}, " SUMMARY ", result::summary};
    forms::button view{*this, {18, 68}, " VIEW ", result::special};
    // clang-format on
};

layout_set_form::layout_set_form() : dialog("", chapter::layouts, labels) {
    // The title points into `heading`, so show_layout changes the title by rewriting that text in
    // place.
    title = heading.c_str();
    text_just.unlisted = "N/A";
    if (was_empty)
        append(core::new_layout());
    show_layout(0);
}

void layout_set_form::edit_table(const far_backup& before) {
    for (;;) {
        const result reason = run();
        // Stored whatever the button was: the comparison with the backup must see the last edits,
        // and the actions below work on the record, not on the fields.
        store_layout_fields(values, layout());
        const bool is_still_empty = has_only_stand_in();
        if (reason == result::ok)
            return is_still_empty ? before.restore() : core::sort_layouts(working);
        if (reason == result::cancel && may_cancel(!is_still_empty && before.differs()))
            return before.restore();
        act_on(reason);
    }
}

/// An empty table is shown with one new layout, which counts only once it has been changed.
bool layout_set_form::has_only_stand_in() const {
    const layout_record fresh = core::new_layout();
    return was_empty && count() == 1 && std::memcmp(working.mode_map.data(), &fresh, sizeof fresh) == 0;
}

void layout_set_form::handled(forms::field& current) {
    // The anchor field takes the cursor just while the placement is absolute. If the two still
    // agree, the choice has not changed and there is nothing to adjust.
    if (&current != &text_place || values.text_is_absolute == text_just.takes_cursor())
        return;
    // The record still has the anchor from before this run, so a switch to RELATIVE and back
    // brings that one again. A layout without an anchor starts with choice 0 when it becomes
    // absolute.
    const std::uint8_t stored = anchor_of(layout().mode_options.text_display.options);
    values.text_just = !values.text_is_absolute ? unlisted : stored != unlisted ? stored : 0;
    text_just.protect(!values.text_is_absolute);
}

void layout_set_form::act_on(result reason) {
    switch (reason) {
    case result::next: return show_layout((shown + 1) % count());
    // The count is added first to keep the dividend from going negative: from layout 0 of 3, (0 +
    // 3 - 1) % 3 gives 2. The count is at least 1 here, as the last layout cannot be deleted.
    case result::previous: return show_layout((shown + count() - 1) % count());
    case result::add: return add_new_layout();
    // The source is a reference into the table itself. That works because append writes to the
    // slot behind the used ones and moves none of them.
    case result::copy: return append(layout());
    case result::remove: return delete_layout();
    // Leaving the list without a choice shows the same layout again.
    case result::summary: return show_layout(list_layouts(working, shown).value_or(shown));
    // The test is given the record itself, so the fields are loaded again afterwards to match it.
    case result::special: test_layout(layout()); return show_layout(shown);
    default: return;
    }
}

void layout_set_form::show_layout(int index) {
    shown = index;
    values = load_layout_fields(layout());
    heading.clear();
    heading.append_format("Layout %d of %d", shown + 1, count());
    // The choices depend on the layout's own font as well as on the adaptor, so they are set anew
    // for each layout shown.
    display_font.choices = font_choices(working.adaptor.kind(), values.display_font);
    text_just.protect(!values.text_is_absolute);
}

void layout_set_form::append(const layout_record& added) {
    // A full table is left as it is, and the layout on display stays.
    if (count() == records::max_layouts)
        return forms::beep();
    working.mode_map[working.mode_map_count++] = added;
    show_layout(count() - 1);
}

void layout_set_form::add_new_layout() {
    layout_record added = core::new_layout();
    // A new layout joins the set of the one on display, so its name need not be typed again.
    added.id_name = layout().id_name;
    append(added);
}

void layout_set_form::delete_layout() {
    // One layout must remain: layout() and the wrap-around of NEXT and PREV rely on a count above
    // 0.
    if (count() == 1)
        return forms::beep();
    if (!ask_yes_no("Do you really want to delete this layout"))
        return;
    const std::span later = working.layouts().subspan(shown + 1);
    // Closes the gap by moving the later layouts down by one: with 5 layouts and 1 shown, those at
    // 2, 3 and 4 go to 1, 2 and 3. Copying from the front suits a target that lies before its
    // source.
    std::ranges::copy(later, &layout());
    --working.mode_map_count;
    // After the last one is deleted the new last is shown: with 4 shown of 5, min(4, 3) gives 3.
    show_layout(std::min(shown, count() - 1));
}

} // namespace

void edit_layout_set() {
    // Taken before the form is constructed, because the constructor may already append to the
    // table. Without the memory for it a cancel could restore nothing, so the form is not opened.
    const far_backup before(Data.global_options.video);
    if (!before)
        return report_no_memory();
    layout_set_form().edit_table(before);
}

} // namespace screens
