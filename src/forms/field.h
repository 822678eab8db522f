#pragma once

#include "forms/area.h"
#include "forms/event.h"
#include "forms/palette.h"
#include "forms/pen.h"
#include "runtime/fixed_text.h"
#include "runtime/flags.h"
#include "runtime/scope.h"

#include <cstdint>
#include <optional>

namespace forms {

class field;
class form;

/// Why a form's run ends.
enum class result : std::uint8_t {
    none,
    cancel,
    ok,
    add, ///< NEW
    remove,
    next,
    previous,
    copy,
    summary,
    special, ///< the dialog's own button
    toggled, ///< by a `check_exit_field`
    chosen,  ///< the current field: an item, a row of a list, a button reached by its letter, Enter on the last field
};

enum class trait : std::uint8_t {
    is_protected = 0x01, ///< the cursor passes it by
    centered = 0x02,
    right_aligned = 0x04,
    upper_case = 0x08,          ///< of a text field
    steps_sideways = 0x10,      ///< Left and Right lead to its neighbours
    acts_on_first_click = 0x20, ///< otherwise a first click only brings the cursor
    has_own_color = 0x40,
};
using traits = runtime::flags<trait>;

/// As much as a field can show.
using field_text = runtime::fixed_text<81>;

constexpr char toggle_prompt[] = "Space or mouse toggles";

/// The fields of a form, or of one row of a list editor, in the order in which they were made.
class field_group {
public:
    field* first_field() const { return first; }

    /// The nearest field that can take the cursor; from null, the one at that end. Null when there is none.
    field* neighbor(const field* from, direction way) const;

private:
    friend class field;
    field* first = nullptr;
};

/// A place on a form that shows one of the program's variables and lets the user change it.
///
/// A field has no copy of its variable: it shows what the variable holds whenever it is painted. A new kind of field
/// overrides `text` and `handle`, and seldom more.
class field : runtime::pinned {
public:
    area place;
    forms::traits traits;
    result outcome = result::none; ///< what Enter or a click on it ends the form with
    attribute own_color = 0;       ///< see `set_color`
    const char* prompt;

    void protect(bool on = true) { traits.set(trait::is_protected, on); }

    /// This colour in place of the form's, under the cursor too.
    void set_color(attribute color);

    field* next_field() const { return next; }

    virtual field_text text() const { return {}; }
    virtual bool takes_cursor() const { return !traits.has(trait::is_protected); }

    /// The letter that leads to this field; zero for none.
    virtual char initial() const { return '\0'; }

    /// Draws row `ink.row()` of the field.
    virtual void paint(pen ink, const palette& colors, bool is_current);

    /// Where in the field the cursor blinks, if at all.
    virtual std::optional<pc::cell_position> cursor() const { return pc::cell_position{0, 0}; }

    /// The cursor arrives: by a step in that direction, or without one by a jump.
    virtual void enter(form& /*owner*/, std::optional<direction> /*way*/) {}

    /// The cursor is about to go. False keeps it here.
    virtual bool leave(form& /*owner*/) { return true; }

    /// Sees every key before the form does, and every click on the field. True when nothing more is to happen.
    virtual bool intercept(form& /*owner*/, const event& /*input*/) { return false; }

    /// Gets the keys that mean nothing to the form, and the clicks that are to act.
    virtual void handle(form& /*owner*/, const event& /*input*/) {}

protected:
    field(field_group& group, area place, const char* prompt = "", forms::traits traits = {});
    ~field() = default;

    attribute color_in(const palette& colors, bool is_current) const;
    void write_aligned(const pen& ink, int width, const field_text& shown) const;

private:
    field* next = nullptr;
};

/// The first character of a text that is not a blank, as a capital; zero when there is none.
char initial_of(std::string_view text);

} // namespace forms
