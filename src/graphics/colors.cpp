#include "graphics/colors.h"

#include "graphics/display_types.h"
#include "pc/bios_data.h"

#include <cstring>
#include <span>

namespace graphics {
namespace {

// Before the VGA every colour is one of the EGA's 64. Its number has the bits rgbRGB; the capitals count double.

constexpr unsigned ega_color_count = 64;
constexpr unsigned ega_white = 0x3F;
constexpr byte_array<16> standard_colors{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

/// In the modes of 200 rows the monitor knows only the standard colours, and this bit brightens the first eight.
constexpr unsigned ega_bright_bit = 0x10;

/// A spare bit of the BIOS's note of the CGA colours. Whoever sets a text mode clears it with the palette.
constexpr std::uint8_t ega_changed_mark = 0x80;

/// An EGA's palette cannot be read, so the kit remembers the colours that it chose.
byte_array<16> chosen_ega_colors;

palette_record& palette() { return workspace.palette; }

bool is_linear() { return display.type.layout == memory_layout::linear; }

bool has_fixed_colors() {
    return display.type.depth == 1 && (!display.has_vga() || display.type.video_mode == ega_monochrome_mode);
}

[[gnu::noinline]] int level(unsigned ega_color, unsigned channel) {
    constexpr unsigned one_third = 0x55;
    const unsigned bits = ega_color << channel;
    return ((bits >> 1 & 2) | (bits >> 5 & 1)) * one_third;
}

void fill_color(unsigned index, unsigned ega_color) {
    for (unsigned channel = 0; channel < sizeof(color); ++channel)
        palette().colors[index][channel] = level(ega_color, channel);
}

unsigned distance(unsigned index, unsigned ega_color) {
    unsigned sum = 0;
    for (unsigned channel = 0; channel < sizeof(color); ++channel) {
        const int difference = palette().colors[index][channel] - level(ega_color, channel);
        sum += difference * difference;
    }
    return sum;
}

/// Remembers which of the choices offered to it was the least distant.
struct nearest {
    unsigned choice = 0;
    unsigned least = ~0U;

    void offer(unsigned candidate, unsigned distance) {
        if (distance < least) {
            least = distance;
            choice = candidate;
        }
    }
};

/// The choices are all 64 colours, or in the modes of 200 rows the standard sixteen.
bool has_all_ega_colors() { return display.type.size.height > 200; }

unsigned ega_color_of(unsigned choice) { return has_all_ega_colors() ? choice : standard_colors[choice]; }

unsigned nearest_choice(unsigned index) {
    nearest best;
    for (unsigned choice = 0; choice < (has_all_ega_colors() ? ega_color_count : standard_colors.size()); ++choice)
        best.offer(choice, distance(index, ega_color_of(choice)));
    return best.choice;
}

/// Pixel value 0 has any standard colour; the others are green, red and brown or cyan, magenta and white.
unsigned cga_color(unsigned selection, unsigned index) {
    if (index == 0)
        return standard_colors[selection % standard_colors.size()];
    return standard_colors[2 * index + (selection & cga_cyan_set_bit ? 1 : 0) + (selection & cga_bright_bit ? 8 : 0)];
}

void apply_on_cga() {
    nearest best;
    for (unsigned selection = 0; selection < 2 * cga_cyan_set_bit; ++selection) {
        unsigned sum = 0;
        for (unsigned index = 0; index < 4; ++index)
            sum += distance(index, cga_color(selection, index));
        best.offer(selection, sum);
    }
    pc::set_cga_colors(best.choice);
}

void apply_on_ega() {
    for (unsigned index = 0; index < chosen_ega_colors.size(); ++index) {
        const unsigned choice = nearest_choice(index);
        chosen_ega_colors[index] = ega_color_of(choice);
        palette().registers[index] = has_all_ega_colors() || choice < 8 ? choice : choice - 8 + ega_bright_bit;
    }
    pc::set_palette_registers(&palette().registers);
    pc::poke8(pc::bios_data::cga_colors, pc::peek8(pc::bios_data::cga_colors) | ega_changed_mark);
}

std::span<std::uint8_t> channels() {
    return {reinterpret_cast<std::uint8_t*>(&palette().colors), sizeof(palette_record::colors)};
}

void apply_on_vga() {
    for (std::uint8_t& channel : channels())
        channel >>= 2;
    for (unsigned index = 0; index < standard_colors.size(); ++index)
        palette().registers[index] = index;
    pc::set_palette_registers(&palette().registers);
    pc::set_dac_colors(&palette().colors, is_linear() ? pc::dac_color_count : standard_colors.size());
}

void read_on_vga() {
    keep_palette();
    for (std::uint8_t& channel : channels())
        channel = channel << 2 | channel >> 4;
    if (is_linear())
        return;
    std::array<color, standard_colors.size()> shown;
    for (unsigned index = 0; index < shown.size(); ++index)
        shown[index] = palette().colors[palette().registers[index] % ega_color_count];
    std::memcpy(&palette().colors, &shown, sizeof shown);
}

void fill_colors(const byte_array<16>& ega_colors) {
    for (unsigned index = 0; index < ega_colors.size(); ++index)
        fill_color(index, ega_colors[index]);
}

} // namespace

void keep_palette() {
    if (display.has_vga()) {
        pc::read_palette_registers(&palette().registers);
        pc::read_dac_colors(&palette().colors);
    } else {
        palette().registers[0] = pc::peek8(pc::bios_data::cga_colors);
    }
}

void restore_palette() {
    if (display.has_vga()) {
        pc::set_palette_registers(&palette().registers);
        pc::set_dac_colors(&palette().colors, pc::dac_color_count);
    } else if (display.type.depth == 2 ||
               (display.type.layout == memory_layout::cga && display.bios == pc::video_bios::cga)) {
        // On a real CGA the same register also tints the two-colour mode.
        pc::set_cga_colors(palette().registers[0]);
    }
}

bool ega_palette_changed() {
    return display.bios == pc::video_bios::ega && (pc::peek8(pc::bios_data::cga_colors) & ega_changed_mark);
}

void forget_ega_palette() {
    pc::poke8(pc::bios_data::cga_colors, pc::peek8(pc::bios_data::cga_colors) & ~ega_changed_mark);
}

void read_colors_in_use() {
    fill_standard_colors();
    if (has_fixed_colors())
        fill_black_and_white();
    else if (display.has_vga())
        read_on_vga();
    else if (ega_palette_changed())
        fill_colors(chosen_ega_colors);
    else if (display.type.depth == 2)
        fill_cga_colors(pc::peek8(pc::bios_data::cga_colors));
}

void apply_colors() {
    if (has_fixed_colors())
        return;
    palette().registers.back() = 0;
    if (display.has_vga())
        apply_on_vga();
    else if (display.bios == pc::video_bios::ega)
        apply_on_ega();
    else
        apply_on_cga();
}

void fill_standard_colors() { fill_colors(standard_colors); }

void fill_cga_colors(unsigned selection) {
    for (unsigned index = 0; index < 4; ++index)
        fill_color(index, cga_color(selection, index));
}

void fill_black_and_white() {
    fill_color(0, 0);
    fill_color(1, ega_white);
}

} // namespace graphics
