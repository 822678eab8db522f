#pragma once

#include "forms/field.h"
#include "forms/label.h"
#include "forms/window.h"

#include <span>

namespace forms {

/// The paragraph is the number of the current field or menu item, counted from 1, or 0.
using help_request = void (*)(int chapter, int paragraph);

/// What F1 calls.
inline constinit help_request help_function = [](int, int) {};

/// A window with labels and fields. It and its fields live on the stack; each field joins it by being constructed.
///
/// The form is painted anew after every key, so a change of a variable, a title or a field's protection needs no
/// further call. A form with rules of its own overrides the hooks at the end.
class form : public window, public field_group {
public:
    explicit form(const palette& colors, std::span<const label> labels = {})
        : window(colors), pop_up_colors(colors), fixed_labels(labels) {}

    palette pop_up_colors; ///< of the windows that its fields open
    int help_chapter = 0;

    /// In a pop-up every first click acts, and a click outside cancels.
    bool is_pop_up = false;

    /// Makes the form large enough for its title, labels and fields. `open` does it for a form without a size.
    void fit();

    /// Shows the form without running it.
    void open();

    /// Lets the user work until a button or a key ends the form. It stays on the screen and can be run again.
    result run();

    /// Ends the run once the present key has been dealt with, unless the field or a hook objects.
    void end(result reason) { ending = reason; }

    field* current() const { return current_field; }
    bool is_on(const field& wanted) const { return current_field == &wanted; }

    /// Moves the cursor, unless the current field keeps it. Before a run, chooses the field to start on.
    void go_to(field& target) { move_cursor(&target, result::none); }

    /// Moves to the next or previous field; after the last comes the first.
    void step(direction way);

    /// Moves to the next button or item with that initial. False when there is none.
    bool go_to_letter(char letter);

    /// Home and End move to the first and last field, a letter as `go_to_letter`. True when a letter moved the cursor.
    bool jump(const event& input);

    /// Beeps, and shows the text in place of the prompt until the next key. Silent while the form is cancelled.
    void complain(const char* text);

    /// While a cancel leaves the current field, which is then to take only what passes without a word.
    bool is_being_cancelled() const { return is_cancelling; }

    /// The last run was cancelled over something typed that its field would not take.
    bool has_lost_typing() const { return lost_typing; }

protected:
    void paint(pen ink) override;
    bool is_divided_at(int row) const override;

    /// Sees every key and click first. True when nothing more is to happen.
    virtual bool intercept(const event& /*input*/) { return false; }

    /// The current field has had a key or a click of its own, so its variable may have changed.
    virtual void handled(field& /*current*/) {}

    /// The field has stored its value and the cursor is about to go, or with a `reason` the form is about to end.
    virtual bool may_leave(field& /*current*/, result /*reason*/) { return true; }

    virtual bool may_end(result /*reason*/) { return true; }

private:
    void refresh();
    void dispatch(const event& input);
    void click(const event& input);
    bool obey_form_key(const event& input);
    void press_enter();
    void step_sideways(direction way);
    void give_to_field(const event& input);
    void request_help() const;
    field* neighbor_around(direction way) const;
    bool move_cursor(field* target, result reason);
    void enter_field(std::optional<direction> way);
    bool leave_field(result reason);
    bool agrees_to_end();

    std::span<const label> fixed_labels;
    field* current_field = nullptr;
    const char* complaint = nullptr;
    area last_click; ///< the row of the field that was clicked last
    result ending = result::none;
    bool is_running = false;
    bool is_cancelling = false;
    bool lost_typing = false;
};

} // namespace forms
