#pragma once

#include "forms/form.h"
#include "pc/far_memory.h"

namespace forms {

/// A form that is a text of any length and origin, broken into lines at its line feeds and wrapped at blanks, over one
/// row of buttons or none. The text scrolls when not all of it is in view.
class text_window : public form {
public:
    static constexpr int longest_line = 99;

    /// The text is not copied.
    text_window(const palette& colors, pc::far_pointer text, int length, int wrap_width);
    text_window(const palette& colors, std::string_view text, int wrap_width);

    /// What lies between the text and the buttons.
    enum class gap : bool { blank_row, rule };

    /// Sizes the window for its text, as far as the screen allows, and centres the buttons below. Make them first, with
    /// their columns counted from the leftmost.
    void lay_out(gap between = gap::blank_row);

    /// Gives a window without buttons this size and a scroll bar.
    void lay_out(int columns, int rows);

protected:
    void paint(pen ink) override;
    bool is_divided_at(int row) const override { return has_rule && row == view.bottom(); }
    bool intercept(const event& input) override;

private:
    using line_text = runtime::fixed_text<longest_line + 2>;

    std::string_view read_line(line_text& buffer);
    void scroll_sideways(int columns);

    pc::far_pointer text;
    int length;
    int wrap_width;
    int widest = 0;
    int first_column = 0;
    int next_line = 0; ///< with the next, where reading goes on; rows are mostly asked for in order
    int next_offset = 0;
    scroller lines;
    area view;
    bool has_rule = false;
};

} // namespace forms
