#pragma once

#include "forms/field.h"
#include "screens/attributes/attribute_dialogs.h"
#include "screens/attributes/attribute_parts.h"

namespace screens {

/// A test or a change of text attributes, in words. Space opens the dialog that edits it.
template <typename Record> class attributes_field final : public forms::field {
public:
    attributes_field(forms::field_group& group, forms::area place, Record& variable, forms::traits traits = {})
        : field(group, place, "Hit space to change attributes", traits), variable(variable) {
        this->traits.set(forms::trait::steps_sideways);
    }

    forms::field_text text() const override { return forms::field_text(describe_attributes(variable)); }
    std::optional<pc::cell_position> cursor() const override { return std::nullopt; }

    void handle(forms::form& /*owner*/, const forms::event& input) override {
        if (input.activates())
            edit_attributes(variable);
        else
            forms::beep();
    }

private:
    Record& variable;
};

using select_attributes_field = attributes_field<records::select_attributes>;
using change_attributes_field = attributes_field<records::change_attributes>;

} // namespace screens
