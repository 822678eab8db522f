#pragma once

#include "fake/dos.h"
#include "graphics/display_types.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace graphics {

/// Pixel values, by row.
using bitmap = std::vector<std::vector<std::uint8_t>>;

/// Noise between bands of one value, so that a file has long runs, short ones and none.
bitmap test_bitmap(int width, int height, int depth);
bitmap cropped(const bitmap& pixels, const rectangle& area);
bitmap overlaid(bitmap under, const bitmap& over, point corner);

struct pcx_format {
    int bits;
    int planes;
    int padding = 0; ///< bytes beyond those that a line needs
    int origin = 0;
};

/// With runs that cross planes and rows, and a palette of zeros.
std::string pcx_file(const bitmap& pixels, const pcx_format& format);

/// A PC with a video adaptor of any of the kit's types, and EMS. It moves planes, banks and pages in and out of the
/// fake's plain memory as the kit selects them; masks and logical functions are left to the scenarios.
class graphics_pc : public testing::Test, public fake::dos {
public:
    graphics_pc();
    ~graphics_pc() override;

    static graphics_pc& current();

    /// Chooses the type and enters its mode, with a blank screen.
    void use_display(unsigned type);

    bitmap screen();
    void fill_screen(const bitmap& pixels);

    pc::video_bios bios = pc::video_bios::vga;
    std::array<std::uint8_t, 17> palette_registers = {};
    std::array<std::array<std::uint8_t, 3>, 256> dac = {};

    /// By port and index; a plain port has index 0.
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t> registers;

    std::map<std::uint16_t, std::vector<std::uint8_t>> ems_blocks;
    unsigned free_ems_pages = 600;
    bool ems_maps = true;

private:
    struct window {
        std::uint16_t handle = 0;
        unsigned page = 0;
    };

    std::map<std::uint16_t, std::uint8_t> indexes;
    std::vector<std::uint8_t> video_memory;
    unsigned shown_part = 0;
    std::array<window, 4> windows = {};
    std::uint16_t last_handle = 0;

    std::uint8_t& register_at(std::uint16_t port);
    unsigned selected_part();
    void show_part(unsigned part);
    void exchange_pixels(bitmap& pixels, bool to_screen);
    void serve_video(pc::registers& call);
    void serve_ems(pc::registers& call);
    void map_page(unsigned number, window wanted);
};

} // namespace graphics
