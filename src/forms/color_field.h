#pragma once

#include "forms/field.h"

namespace forms {

/// A sample text in the colour that it edits. F or the left button steps the foreground, B or the right button the
/// background, and Space switches blinking.
class color_field final : public field {
public:
    color_field(field_group& group, area place, attribute& variable, const char* sample, const char* prompt);

    field_text text() const override { return field_text(sample); }
    void paint(pen ink, const palette& colors, bool is_current) override;
    void handle(form& owner, const event& input) override;

private:
    attribute& variable;
    const char* sample;
};

} // namespace forms
