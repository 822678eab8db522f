#pragma once

#include "forms/field.h"
#include "forms/scroller.h"

namespace forms {

/// What surrounds the rows of a list, outside the place that is given for them.
enum class list_frame : std::uint8_t { none, scroll_bar, box };

/// A field of many rows, some of them in view and one selected. Up on the first row and Down on the last leave it.
class scrolling_field : public field {
public:
    int help_chapter = 0; ///< when not 0, in place of the form's

    virtual int count() const = 0;
    virtual bool is_marked(int /*index*/) const { return false; }

    /// With the next, always a row that exists, or 0.
    int selected() const;
    virtual void select(int index);

    bool takes_cursor() const override { return field::takes_cursor() && count() > 0; }
    void paint(pen ink, const palette& colors, bool is_current) override;
    bool intercept(form& owner, const event& input) override;

protected:
    scrolling_field(field_group& group, area rows, list_frame frame, const char* prompt);

    virtual void paint_row(pen ink, const palette& colors, int index, bool is_current) = 0;

    /// Selects the row above or below. False at the end of the list.
    bool step(direction way);

    /// Where the rows lie within the field.
    area rows() const;

    /// The selected row's line within the field.
    int selected_line() const { return rows().row + selected() - view().top; }

private:
    scroller view() const;
    void scroll_by(int distance);
    bool point_at(const event& click);

    int selection = 0;
    int top = 0;
    list_frame frame;
};

/// Rows of text to choose from: Enter, Space or a click ends the form with `result::chosen`, and a letter selects the
/// next row with that initial. The rows stay with their owner, which supplies `count` and `row_text`.
class list_field : public scrolling_field {
public:
    list_field(field_group& group, area rows, list_frame frame = list_frame::none, const char* prompt = "");

    /// A menu's rows are stepped through like fields: the cursor comes in at the near end, not where it left.
    bool is_menu = false;

    virtual field_text row_text(int index) const = 0;

    std::optional<pc::cell_position> cursor() const override { return std::nullopt; }
    void enter(form& owner, std::optional<direction> way) override;
    void handle(form& owner, const event& input) override;

private:
    void paint_row(pen ink, const palette& colors, int index, bool is_current) override;
    bool select_by_letter(char letter);
};

/// Runs the list's form as a pop-up menu, from row `start`. Gives the row that is chosen.
std::optional<int> choose_row(form& owner, list_field& list, int start);

} // namespace forms
