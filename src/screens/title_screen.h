#pragma once

#include "forms/form.h"

namespace screens {

/// The background of all other windows, with the title line at the bottom.
class title_screen final : public forms::window {
public:
    title_screen();

private:
    void paint(forms::pen ink) override;
};

class about_box final : public forms::form {
public:
    about_box();
};

} // namespace screens
