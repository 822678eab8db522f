/*
 * Lets the user edit the colour scheme as a table of sample fields, one row for each kind of
 * window. The fields work on a copy of the settings' scheme, so cancelling needs no undoing. Only
 * when the dialog ends with approval is the copy stored and then applied.
 */
#include "screens/settings/colors.h"

#include "forms/color_field.h"
#include "screens/dialog.h"
#include "screens/setup_ui.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace screens {
namespace {

constexpr int form_width = 78;
constexpr int first_column = 15;
constexpr int column_width = 9;
// Counts the colours by the bytes in front of the filler, which holds while each colour takes one
// byte. The table adds 5 + 7 + 7 + 2 + 2 + 2 = 25 fields.
constexpr std::size_t color_count = offsetof(records::color_scheme, filler);

constexpr forms::label labels[] = {
    {0, 35, "Color Settings"},
    {2, 60, "Marked   Marked"},
    {3, 2, "Window       Border   Text     Fields   Current  Protect  Active   Inactive"},
    forms::rule(4, 0, form_width),
    {5, 2, "Menus    :"},
    {7, 2, "Panels 1 :"},
    {8, 2, "Panels 2 :"},
    {10, 2, "Help     :"},
    {11, 2, "Messages :"},
    {12, 2, "Errors   :"},
    forms::rule(13, 0, form_width),
};

/// A field for each colour of a scheme: the kinds of window in rows, their parts in columns.
class color_table {
public:
    color_table(forms::form& owner, records::color_scheme& scheme) : owner(owner) {
        records::menu_colors& menus = scheme.menus;
        add_row(5, {&menus.border, &menus.text, &menus.fields, &menus.current, &menus.protect});
        add_row(7, scheme.panels_1);
        add_row(8, scheme.panels_2);
        add_row(10, scheme.help);
        add_row(11, scheme.messages);
        add_row(12, scheme.errors);
    }

private:
    void add_row(int row, records::box_colors& box) { add_row(row, {&box.border, &box.text}); }

    void add_row(int row, records::panel_colors& panel) {
        add_row(row, {&panel.border, &panel.text, &panel.fields, &panel.current, &panel.protect, &panel.marked_active,
                      &panel.marked_inactive});
    }

    // The order of the list is the order of the headings, from Border to Inactive. Seven columns
    // of 9 from column 15 end at 15 + 63 = 78, the width of the form; shorter rows leave the
    // right-hand columns empty.
    void add_row(int row, std::initializer_list<forms::attribute*> colors) {
        forms::area place(row, first_column, column_width);
        for (forms::attribute* color : colors) {
            fields[count++].emplace(owner, place, *color, "Sample",
                                    "F=Cycle foreground, B=Cycle background, SPACE=Blink on/off");
            place.column += column_width;
        }
    }

    forms::form& owner;
    std::array<std::optional<forms::color_field>, color_count> fields;
    std::size_t count = 0;
};

bool edit_scheme(records::color_scheme& scheme) {
    dialog form("", chapter::colors, labels);
    color_table table(form, scheme);
    forms::button ok(form, {14, 21}, "   OK   ", result::ok);
    forms::button cancel(form, {14, 47}, " CANCEL ", result::cancel);
    form.move_to(3, 0);
    return form.edit(scheme, Data.color_scheme);
}

} // namespace

void edit_colors() {
    records::color_scheme scheme = Data.color_scheme;
    if (!edit_scheme(scheme))
        return;
    // The dialog, local to edit_scheme(), is already gone when the new colours are applied.
    Data.color_scheme = scheme;
    apply_colors();
}

} // namespace screens
