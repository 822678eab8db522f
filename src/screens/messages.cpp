/*
 * Builds the pop-up boxes for messages and yes-or-no questions out of a text window and its
 * buttons. Each box is local to its function, gets its buttons before lay_out() and runs after it,
 * and is gone when the function returns.
 */
#include "screens/messages.h"

#include "forms/buttons.h"
#include "forms/text_window.h"
#include "records/settings.h"
#include "screens/palettes.h"

namespace screens {
namespace {

using forms::result;

constexpr int message_width = 30;
constexpr int question_width = 20;

std::string_view without_last_line_ends(std::string_view text) {
    // A text of nothing but line ends becomes empty.
    while (text.ends_with('\n'))
        text.remove_suffix(1);
    return text;
}

} // namespace

void show_message(core::message_kind kind, std::string_view text) {
    const records::color_scheme& scheme = Data.color_scheme;
    forms::text_window box(palette_of(kind == core::message_kind::error ? scheme.errors : scheme.messages),
                           without_last_line_ends(text), message_width);
    box.is_pop_up = true;
    forms::button ok(box, {}, "OK", result::ok);
    box.lay_out();
    box.run();
}

void report_no_memory() { error_message("Not enough memory available!\n"); }

bool ask_yes_no(std::string_view question, answer preselected) {
    const auto text = runtime::formatted<200>("%s?", question);
    forms::text_window box(palette_of(Data.color_scheme.messages), text, question_width);
    box.is_pop_up = true;
    box.colors.current |= forms::blinking;
    forms::button no(box, {}, "    NO  ", result::cancel);
    forms::button yes(box, {0, no.place.right() + 1}, "  YES  ", result::ok);
    box.lay_out();
    box.go_to(preselected == answer::yes ? yes : no);
    const result reason = box.run();
    // The result `chosen` does not tell which button was meant, so the cursor's place decides; any
    // other result but `ok` counts as no.
    return reason == result::ok || (reason == result::chosen && box.is_on(yes));
}

bool may_cancel(bool has_changes) {
    return !has_changes || ask_yes_no("WARNING! Changes will be lost. Do you really want to cancel");
}

} // namespace screens
