#pragma once

#include "forms/field.h"

#include <cstdint>

namespace screens {

/// A video mode's number, two columns wide, picked from the "Supported Video Modes" of the settings.
class mode_pick_field : public forms::field {
public:
    /// The variables that a pick changes.
    struct target {
        std::uint8_t& video_mode;
        std::uint16_t& hres;
        std::uint16_t& vres;
        std::uint16_t& colors;
    };

    mode_pick_field(forms::field_group& group, forms::area corner, const target& variables, const char* prompt);

    forms::field_text text() const override;
    void handle(forms::form& owner, const forms::event& input) override;

private:
    target variables;
};

} // namespace screens
