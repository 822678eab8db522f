#include "graphics/hercules.h"

#include "graphics/display.h"
#include "graphics/drawing.h"
#include "pc/bios_data.h"
#include "pc/ports.h"

#include <array>

namespace graphics {
namespace {

enum port : std::uint16_t {
    crt_controller = 0x3B4,
    mode_control = 0x3B8,
    set_light_pen = 0x3B9,
    status = 0x3BA,
    clear_light_pen = 0x3BB,
    configuration = 0x3BF,
};

constexpr std::uint8_t allow_graphics_page_0 = 0x01;
constexpr std::uint8_t graphics_bit = 0x02;
constexpr std::uint8_t video_on_bit = 0x08;
constexpr std::uint8_t picture_being_drawn = 0x80;

constexpr pc::indexed_register displayed_columns{crt_controller, 0x01};
constexpr pc::indexed_register light_pen_high{crt_controller, 0x10};

constexpr unsigned text_columns = 80;
constexpr std::uint8_t graphics_columns = 45;
constexpr auto graphics_timing =
    std::to_array<std::uint8_t>({0x35, graphics_columns, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03, 0, 0, 0, 0});

/// The controller counts about 2,000 addresses in a frame of text and 3,900 in one of graphics.
constexpr unsigned addresses_beyond_text = 0x0B00;

/// Longer than a frame on any bus. A plain monochrome card never shows the retrace.
constexpr unsigned retrace_polls = 0xFFFF;

void wait_for_status(unsigned drawing) {
    for (unsigned polls = retrace_polls; polls > 0 && (pc::in8(status) & picture_being_drawn) != drawing; --polls) {
    }
}

} // namespace

bool hercules_present() {
    const std::uint8_t first = pc::in8(status);
    for (unsigned polls = retrace_polls; polls > 0; --polls)
        if ((pc::in8(status) ^ first) & picture_being_drawn)
            return true;
    return false;
}

void set_hercules_graphics() {
    pc::out8(configuration, allow_graphics_page_0);
    // The monitor gets no picture while its timing changes.
    pc::out8(mode_control, graphics_bit);
    for (unsigned index = 0; index < graphics_timing.size(); ++index)
        pc::indexed_register{crt_controller, std::uint8_t(index)}.write(graphics_timing[index]);
    clear_screen();
    pc::out8(mode_control, graphics_bit | video_on_bit);
    pc::poke8(pc::bios_data::video_mode, hercules_graphics_mode);
}

bool hercules_shows_graphics() {
    // Many compatible cards let the timing be read back.
    const unsigned columns = displayed_columns.read();
    if (columns == text_columns || columns == graphics_columns)
        return columns == graphics_columns;

    // On the others, tripping the light pen as the retrace begins tells how far the controller has counted.
    wait_for_status(picture_being_drawn);
    wait_for_status(0);
    pc::out8(clear_light_pen, 0);
    pc::out8(set_light_pen, 0);
    return light_pen_high.read() >= addresses_beyond_text >> 8;
}

} // namespace graphics
