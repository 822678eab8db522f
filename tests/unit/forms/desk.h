#pragma once

#include "fake/dos.h"
#include "forms/display.h"
#include "forms/form.h"

#include <deque>
#include <gmock/gmock.h>
#include <optional>
#include <string>

/// A colour text screen, and a user who types what the test has queued. A form that wants more keys ends the test.
class desk : public testing::Test {
protected:
    desk();

    /// Characters stand for themselves, and names such as {Down} or {F3} for the other keys.
    void type(std::string_view keys);

    bool has_keys() const { return !waiting.empty(); }

    /// Types, then presses F3 and runs the form.
    forms::result fill_in(forms::form& form, std::string_view keys);

    /// What the screen shows at a place of the form.
    std::string shown(const forms::form& form, forms::area place);

    fake::dos machine;
    int beeps = 0;

private:
    void answer_keyboard(pc::registers& call);

    std::deque<std::uint16_t> waiting;
    std::optional<forms::display> display;
};

inline constexpr forms::palette test_colors{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
