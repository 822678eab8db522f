#pragma once

#include "forms/field.h"
#include "records/video.h"

namespace screens {

/// The name of a layout set, picked from the settings' layouts, which F2 edits.
class layout_name_field : public forms::field {
public:
    layout_name_field(forms::field_group& group, forms::area place, records::layout_set_name& name);

    forms::field_text text() const override { return forms::field_text(name.view()); }
    void handle(forms::form& owner, const forms::event& input) override;

private:
    records::layout_set_name& name;
};

} // namespace screens
