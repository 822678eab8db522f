#include "screens/settings/printer_setup.h"

#include "screens/dialog.h"
#include "screens/settings/printer_values.h"

namespace screens {
namespace {

constexpr int value_column = 16;
constexpr forms::range page_sizes{0, 999'99};
constexpr forms::range margins{0, 99'99};
constexpr char in_inches[] = "In inches";

constexpr forms::label labels[] = {
    {1, 0, "Printer type  :"}, {2, 0, "Printer port  :"},  {3, 0, "Print quality :"}, {4, 0, "Page width    :"},
    {5, 0, "Page height   :"}, {6, 0, "Top margin    :"},  {7, 0, "Bottom margin :"}, {8, 0, "Left margin   :"},
    {9, 0, "Right margin  :"}, {10, 0, "Scaling factor:"}, forms::rule(12, 0, 31),
};

/// False, after an error message, when the values describe no usable page.
bool store(const printer_values& values) {
    const page_fault fault = store_printer_values(values, Data.printer_options);
    if (fault == page_fault::too_large)
        error_message("The page is too large for this printer.");
    else if (fault == page_fault::no_printable_area)
        error_message("The margins leave no room to print on.");
    return fault == page_fault::none;
}

} // namespace

void edit_printer_setup() {
    const printer_values before = values_of(Data.printer_options);
    printer_values values = before;

    dialog form("Printer Setup", chapter::printer_setup, labels);
    forms::pick_field type(form, {1, value_column, 14}, values.type, "HP LaserJet,Dot Matrix");
    forms::choice_field port(form, {2, value_column, 1}, values.port, "1,2,3");
    forms::pick_field quality(form, {3, value_column, 7}, values.quality, "Draft,Quality");
    forms::decimal_field page_width(form, {4, value_column, 6}, values.page_width, page_sizes, in_inches);
    forms::decimal_field page_height(form, {5, value_column, 6}, values.page_height, page_sizes, in_inches);
    forms::decimal_field top(form, {6, value_column, 5}, values.top, margins, in_inches);
    forms::decimal_field bottom(form, {7, value_column, 5}, values.bottom, margins, in_inches);
    forms::decimal_field left(form, {8, value_column, 5}, values.left, margins, in_inches);
    forms::decimal_field right(form, {9, value_column, 5}, values.right, margins, in_inches);
    forms::pick_field scale(form, {10, value_column, 8}, values.scale, "25%,50%,75%,100%,200%,Best Fit");
    forms::button ok(form, {13, 4}, "   OK   ", result::ok);
    forms::button cancel(form, {13, 20}, " CANCEL ", result::cancel);

    // Untouched values are not stored, because the way through hundredths of an inch can lose a dot.
    for (bool is_done = false; !is_done;)
        is_done = !form.edit(values, before) || values == before || store(values);
}

} // namespace screens
