#pragma once

#include "forms/field.h"
#include "records/cells.h"

namespace screens {

/// A test of text attributes, in words. Space opens the dialog "Text Select Attributes" on it.
class select_attributes_field : public forms::field {
public:
    select_attributes_field(forms::field_group& group, forms::area place, records::select_attributes& variable,
                            forms::traits traits = {});

    forms::field_text text() const override;
    std::optional<pc::cell_position> cursor() const override { return std::nullopt; }
    void handle(forms::form& owner, const forms::event& input) override;

private:
    records::select_attributes& variable;
};

/// A change of text attributes, in words. Space opens the dialog "Text Display Attributes" on it.
class change_attributes_field : public forms::field {
public:
    change_attributes_field(forms::field_group& group, forms::area place, records::change_attributes& variable,
                            forms::traits traits = {});

    forms::field_text text() const override;
    std::optional<pc::cell_position> cursor() const override { return std::nullopt; }
    void handle(forms::form& owner, const forms::event& input) override;

private:
    records::change_attributes& variable;
};

} // namespace screens
