#pragma once

#include "forms/field.h"

namespace forms {

/// Ends the form on Enter or a click. It is as wide as its text.
class button : public field {
public:
    button(field_group& group, area corner, const char* name, result outcome);

    field_text text() const override { return field_text(name); }
    char initial() const override { return initial_of(name); }
    std::optional<pc::cell_position> cursor() const override;
    void handle(form& owner, const event& input) override;

private:
    const char* name;
};

/// One answer of a small question: Enter, Space or a click ends the form with `result::chosen`.
class menu_item : public button {
public:
    menu_item(field_group& group, area corner, const char* name, const char* prompt = "");

    void handle(form& owner, const event& input) override;
};

/// Text that the program may change while the form is shown, in the colour of the labels unless it is given its own.
/// Without a width it is as wide as its first text.
class caption : public field {
public:
    caption(field_group& group, area place, const char* words, forms::traits traits = {});

    const char* words;

    field_text text() const override { return field_text(words); }
    bool takes_cursor() const override { return false; }
    void paint(pen ink, const palette& colors, bool is_current) override;
};

} // namespace forms
