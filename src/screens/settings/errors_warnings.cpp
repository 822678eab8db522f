/*
 * Edits three of the general options on a copy and, once the form is accepted, stores the copy and
 * carries the three over into the live flags.
 */
#include "screens/settings/errors_warnings.h"

#include "screens/dialog.h"

namespace screens {
namespace {

using records::option;

constexpr forms::label labels[] = {
    {0, 1, "Enable sound?"},
    {1, 1, "Display warning messages?"},
    {2, 1, "Display error messages?"},
    forms::rule(3, 0, 32),
};

} // namespace

void edit_errors_warnings() {
    auto options = Data.general_options;

    dialog form("Errors & Warnings", chapter::errors_warnings, labels);
    forms::yes_no_field sound(form, {0, 27}, {options, option::sound});
    forms::yes_no_field warnings(form, {1, 27}, {options, option::warnings});
    forms::yes_no_field errors(form, {2, 27}, {options, option::errors});
    forms::button ok(form, {4, 7}, "OK", result::ok);
    forms::button cancel(form, {4, 19}, "CANCEL", result::cancel);
    if (!form.edit(options, Data.general_options))
        return;

    Data.general_options = options;
    // Only the options on the form are passed on, so whatever else `live_flags` holds keeps its
    // value.
    for (const option each : {option::sound, option::warnings, option::errors})
        Data.live_flags.set(each, options.has(each));
}

} // namespace screens
