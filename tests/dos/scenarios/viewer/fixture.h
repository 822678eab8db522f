#pragma once

#include "../resident/fixture.h"

namespace rig {

using layout_change = std::function<void(records::mode_options&)>;

/// A change of the settings that is made in every layout.
settings_change in_all_layouts(const layout_change& change);

/// A video mode of an adaptor.
struct screen_mode {
    rig::adaptor adaptor;
    std::uint8_t number;
    int width;
    int height;
    int colours;
};

std::ostream& operator<<(std::ostream& out, const screen_mode& mode);

/// Leaves the settings a single layout, which shows pictures of the mode's depth in that mode.
settings_change only_layout(const screen_mode& mode);

/// A scenario of the viewer.
class viewer_scenario : public resident_scenario {
protected:
    const image empty_vga_screen{640, 480};

    /// Writes a picture of 2, 4, 16 or 256 colours in which no two places look alike.
    image put_picture(std::string_view name, int width, int height, int colours = 16);

    /// Puts the name on a cleared screen and presses the View hot key. Gives the screen as it was.
    text_screen view(std::string_view name);

    /// A program that shows a picture, leaves the adaptor's registers in an odd state and waits for a key.
    void start_graphics_program(const screen_mode& mode, const std::string& picture);

    /// Two-colour modes show their white as a grey, so those screens are compared without shades.
    void expect_pixels(const image& expected);

    /// The rows of text that the BIOS has written over a graphics screen, read off its pixels in the font that it uses.
    std::vector<std::string> text_over_picture();
    void wait_for_over_picture(std::string_view text);
};

template <typename parameter>
class viewer_scenario_for : public viewer_scenario, public testing::WithParamInterface<parameter> {};

} // namespace rig
