#include "screens/triggers/watch_settings.h"

#include "core/resident_link.h"
#include "screens/dialog.h"

#include <array>

namespace screens {
namespace {

using records::option;
using records::poll_method;

constexpr forms::label labels[] = {
    {1, 1, "Screen watch on?"}, {2, 1, "Auto view on?"}, {3, 1, "Sound enabled?"}, {5, 1, "Interrupt to use for"},
    {6, 1, "screen watches:"},  {8, 1, "Number of"},     {8, 17, "to wait"},       {9, 1, "between screen watches:"},
    forms::rule(10, 0, 29),
};

/// The last two are shown when a file has them, but cannot be chosen.
enum class interrupt_name : std::uint8_t { none, keyboard, timer, dos, idle };

constexpr std::array interrupt_codes{poll_method::none, poll_method::keyboard, poll_method::timer, poll_method::dos,
                                     poll_method::idle};

interrupt_name name_of(poll_method method) {
    for (unsigned index = 0; index < interrupt_codes.size(); ++index)
        if (interrupt_codes[index] == method)
            return interrupt_name(index);
    return interrupt_name::keyboard;
}

poll_method interrupt_code(interrupt_name name) {
    return name <= interrupt_name::timer ? interrupt_codes[unsigned(name)] : poll_method::keyboard;
}

const char* unit_of(interrupt_name name) { return name == interrupt_name::timer ? "ticks" : "polls"; }

/// What the dialog would store.
struct watch_values {
    std::int16_t rate;
    poll_method int_no;
    runtime::flags<option> options;
};

class watch_dialog final : public dialog {
public:
    watch_dialog(const watch_values& original, panel colors)
        : dialog("Watch Settings", chapter::watch_settings, labels, colors), values(original) {
        int_name.unlisted = name == interrupt_name::dos ? "DOS" : "IDLE";
    }

    watch_values values;

private:
    bool may_leave(forms::field& /*current*/, result /*reason*/) override {
        values.int_no = interrupt_code(name);
        if (name != interrupt_name::none)
            ticks_or_polls.words = unit_of(name);
        return true;
    }

    interrupt_name name = name_of(values.int_no);

    forms::yes_no_field watch{*this, {1, 22}, {values.options, option::watch}};
    forms::yes_no_field auto_view{*this, {2, 22}, {values.options, option::auto_view}};
    forms::yes_no_field sound{*this, {3, 22}, {values.options, option::sound}};
    forms::pick_field int_name{*this, {6, 17, 8}, name, "NONE,KEYBOARD,TIMER"};
    forms::caption ticks_or_polls{*this, {8, 11}, unit_of(name)};
    forms::number_field rate{*this, {9, 24, 5}, values.rate, {0, INT16_MAX}};
    forms::button ok{*this, {11, 6}, "OK", result::ok};
    forms::button cancel{*this, {11, 18}, "CANCEL", result::cancel};
};

} // namespace

void edit_watch_settings(watch_pacing& pacing, panel colors) {
    const watch_values original{pacing.rate, pacing.int_no, core::tsr_watch_switches(Data.general_options)};
    watch_dialog form(original, colors);
    if (!form.edit(form.values, original))
        return;

    pacing = {form.values.rate, form.values.int_no};
    Data.general_options = form.values.options;
    for (const option each : {option::watch, option::auto_view, option::sound})
        Data.live_flags.set(each, Data.general_options.has(each));
    core::tsr_set_watch_switches(pacing.int_no);
}

void cmd_watch_settings() {
    watch_pacing pacing;
    edit_watch_settings(pacing, panel::first);
    pacing.store();
}

} // namespace screens
