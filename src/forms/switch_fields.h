#pragma once

#include "forms/binding.h"
#include "forms/field.h"

namespace forms {

/// "Yes" or "No", three columns wide.
class yes_no_field : public field {
public:
    yes_no_field(field_group& group, area corner, switch_ref variable);

    field_text text() const override;
    void handle(form& owner, const event& input) override;

private:
    switch_ref variable;
};

/// A check mark between parentheses, three columns wide.
class check_field : public field {
public:
    check_field(field_group& group, area corner, switch_ref variable, const char* prompt = toggle_prompt);

    void paint(pen ink, const palette& colors, bool is_current) override;
    std::optional<pc::cell_position> cursor() const override { return pc::cell_position{1, 0}; }
    void handle(form& owner, const event& input) override;

private:
    switch_ref variable;
};

/// A check mark whose every change ends the form with `result::toggled`, so that the owner can act on it at once.
class check_exit_field : public check_field {
public:
    using check_field::check_field;

    void handle(form& owner, const event& input) override;
};

} // namespace forms
