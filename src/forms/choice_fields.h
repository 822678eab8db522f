#pragma once

#include "forms/binding.h"
#include "forms/field.h"

namespace forms {

/// Entry `index` of a list such as "OFF,TRY,REQD"; empty when there is none. A run of commas counts as one.
std::string_view list_entry_at(std::string_view list, int index);

/// One entry of a comma-separated list; the variable holds its index. Space steps on, to the first entry from a value
/// that is none; a letter picks by initial.
class choice_field : public field {
public:
    choice_field(field_group& group, area place, integer_ref variable, const char* choices,
                 const char* prompt = toggle_prompt, forms::traits traits = {});

    const char* choices;
    const char* unlisted = ""; ///< shown while the variable is the index of no entry

    field_text text() const override;
    void handle(form& owner, const event& input) override;

protected:
    integer_ref variable;
};

/// A choice that is made in a "Choose One" pop-up, which any key opens.
class pick_field : public choice_field {
public:
    using choice_field::choice_field;

    void handle(form& owner, const event& input) override;
};

} // namespace forms
