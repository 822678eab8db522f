/*
 * Turns a display type's number into the state that the drawing code works from, and switches the
 * adaptor into and out of that type's video mode. `choose_display_type` fills the global `display`
 * from the tables. Apart from `can_show`, the other functions here read that global, so a type
 * must be chosen before they are called. `enter_graphics_mode` sets the mode only when another one
 * is reported, while `set_graphics_mode` sets it regardless.
 */
#include "graphics/display.h"

#include "graphics/colors.h"
#include "graphics/display_types.h"
#include "graphics/hercules.h"
#include "pc/video.h"

namespace graphics {
namespace {

using enum memory_layout;
using enum records::vga_chip;

// By display type.
// clang-format off
constexpr auto display_types = std::to_array<display_type>({
    {0x04, cga,      2, generic,  {320, 200}},
    {0x06, cga,      1, generic,  {640, 200}},
    {0x0D, planar,   4, generic,  {320, 200}},
    {0x0E, planar,   4, generic,  {640, 200}},
    {0x0F, planar,   1, generic,  {640, 350}},
    {0x10, planar,   4, generic,  {640, 350}},
    {0x11, planar,   1, generic,  {640, 480}},
    {0x12, planar,   4, generic,  {640, 480}},
    {0x13, linear,   8, generic,  {320, 200}},
    {0x09, hercules, 1, generic,  {720, 348}},
    {0x29, planar,   4, tseng,    {800, 600}},
    {0x2D, linear,   8, tseng,    {640, 350}},
    {0x2E, linear,   8, tseng,    {640, 480}},
    {0x30, linear,   8, tseng,    {800, 600}},
    {0x58, planar,   4, paradise, {800, 600}},
    {0x59, planar,   1, paradise, {800, 600}},
    {0x5E, linear,   8, paradise, {640, 400}},
    {0x5F, linear,   8, paradise, {640, 480}},
    {0x62, planar,   4, video7,   {800, 600}},
    {0x66, linear,   8, video7,   {640, 400}},
    {0x67, linear,   8, video7,   {640, 480}},
    {0x69, linear,   8, video7,   {800, 600}},
    {0x54, planar,   4, ati,      {800, 600}},
    {0x61, linear,   8, ati,      {640, 400}},
    {0x62, linear,   8, ati,      {640, 480}},
    {0x63, linear,   8, ati,      {800, 600}},
});
// clang-format on

struct memory_map {
    std::uint16_t segment;
    std::uint8_t interleave;
};

// By memory layout.
constexpr auto memory_maps = std::to_array<memory_map>({{0xB800, 1}, {0xB000, 2}, {0xA000, 0}, {0xA000, 0}});

} // namespace

// The number is a position in `display_types`, not a BIOS mode: 8 chooses mode 0x13. `pcx_mode`
// holds the same numbers, so moving an entry changes what they name. A number past the end leaves
// `display` as it was.
bool choose_display_type(unsigned type) {
    if (type >= display_types.size())
        return false;
    display.number = type;
    display.type = display_types[type];
    display.bios = pc::installed_video_bios();

    // The layout's value is the index, so the maps must stay in the order of `memory_layout`.
    const memory_map& map = memory_maps[unsigned(display.type.layout)];
    display.segment = map.segment;
    display.interleave = map.interleave;

    surface& screen = display.screen;
    // Depth 4 means four planes of one bit, any other depth a single plane: 640 by 480 at depth 4
    // has 80 bytes to a row in each plane, and 320 by 200 at depth 2 has 80 in its only one.
    const bool in_planes = display.type.depth == color_planes;
    screen.size = display.type.size;
    screen.planes = in_planes ? color_planes : 1;
    screen.bits = in_planes ? 1 : display.type.depth;
    screen.stride = bytes_for(screen.size.width, screen.bits);
    return true;
}

bool can_show(const records::video_mode_info& mode) {
    if (mode.pcx_mode >= display_types.size())
        return false;
    const display_type& type = display_types[mode.pcx_mode];
    // A type shows fewer colours too, as in this system's own two-colour use of the 16-colour modes.
    return mode.pixel_bits <= type.depth && mode.x_pixels == type.size.width && mode.y_pixels == type.size.height;
}

bool lies_on_screen(const rectangle& area) {
    return area.left <= area.right && area.right < display.screen.size.width && area.top <= area.bottom &&
           area.bottom < display.screen.size.height;
}

void set_graphics_mode() {
    forget_ega_palette();
    if (display.type.layout == hercules)
        set_hercules_graphics();
    else if (display.type.chip == video7)
        pc::set_video7_mode(display.type.video_mode);
    else
        pc::set_video_mode(display.type.video_mode);
}

void enter_graphics_mode() {
    // Video 7 modes are set and reported through calls of their own, so this test must pick the
    // same way as `set_graphics_mode`.
    if ((display.type.chip == video7 ? pc::video7_mode() : pc::video_mode()) != display.type.video_mode)
        set_graphics_mode();
}

void leave_graphics_mode() {
    pc::set_video_mode(display.type.layout == hercules ? pc::mono_text_mode : pc::color_text_mode);
}

} // namespace graphics
