/*
 * Loads the palette of a PCX file, or the standard one, into the shared `workspace.palette` and
 * then applies it. `read_file_colors` picks the source by depth: 256 colours come from the end of
 * the file, fewer from the header, where missing palettes and old CGA settings are replaced by
 * real colours. If it fails, nothing is applied.
 */
#include "graphics/palette.h"

#include "graphics/colors.h"
#include "graphics/pcx_reader.h"

#include <algorithm>
#include <cstring>

namespace graphics {
namespace {

constexpr std::uint8_t version_without_palette = 3;

// Old programs describe a CGA picture by settings, not colours: the background's number in the high nibble of the first
// colour's red, and these bits in the second's.
constexpr std::uint8_t file_cyan_set_bit = 0x40;
constexpr std::uint8_t file_bright_bit = 0x20;

auto& colors() { return workspace.palette.colors; }

bool all_black(unsigned first, unsigned end) {
    for (; first < end; ++first)
        for (const std::uint8_t channel : colors()[first])
            if (channel != 0)
                return false;
    return true;
}

bool read_trailing_palette(const pc::file& file) {
    std::uint8_t mark;
    const int distance = sizeof mark + sizeof colors();
    // The mark must lie behind the header, or a short file could have its header taken for a
    // palette.
    return file.seek(-distance, pc::file::origin::end) >= int(sizeof(records::pcx_header)) && file.read(mark) &&
           mark == trailing_palette_mark && file.read(colors());
}

// True if nothing is set but the high nibbles of the first two reds. Two black colours pass as
// well.
bool holds_cga_settings() {
    const auto& [first_red, first_green, first_blue] = colors()[0];
    const auto& [second_red, second_green, second_blue] = colors()[1];
    return ((first_red | second_red) % 16 | first_green | first_blue | second_green | second_blue) == 0;
}

/// Set pixels get the screen's last colour, and text may get any: all but the first look alike.
void settle_two_colors(bool usable, bool inverted) {
    if (!usable || holds_cga_settings())
        fill_black_and_white();
    else if (inverted)
        std::swap(colors()[0], colors()[1]);
    std::fill(colors().begin() + 2, colors().end(), colors()[1]);
}

// A palette with real colours stays as it is.
void settle_four_colors(bool usable) {
    const unsigned settings = colors()[1][0];
    if (!usable)
        fill_cga_colors(standard_cga_selection);
    else if (holds_cga_settings() && all_black(2, 4))
        fill_cga_colors(colors()[0][0] >> 4 | (settings & (file_cyan_set_bit | file_bright_bit)) >> 1);
}

bool read_file_colors(const char* name) {
    const pcx_reader reader(name);
    if (!reader)
        return false;
    const int depth = reader.depth;
    if (depth == 8)
        return read_trailing_palette(reader.file);

    std::memcpy(&colors(), &reader.header.palette, sizeof reader.header.palette);
    // Looks only at the colours this depth can show, so leftovers further on do not make a black
    // palette count as usable.
    const bool usable = reader.header.version != version_without_palette && !all_black(0, 1 << depth);
    if (depth == 1)
        settle_two_colors(usable, reader.inverted);
    else if (depth == 2)
        settle_four_colors(usable);
    else if (!usable)
        fill_standard_colors();
    return true;
}

} // namespace

void load_pcx_palette(const char* name) {
    if (read_file_colors(name))
        apply_colors();
}

void load_standard_palette() {
    fill_standard_colors();
    apply_colors();
}

void sum_palette_to_grey() { pc::sum_dac_to_grey(); }

} // namespace graphics
