#pragma once

#include "records/cells.h"
#include "runtime/fixed_text.h"
#include "runtime/flags.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace records {

constexpr std::size_t max_video_modes = 24;
constexpr std::size_t max_layouts = 24;

enum class adaptor_kind : std::uint8_t { none, cga, ega, vga, hercules_color, hercules, mda };
enum class vga_chip : std::uint8_t { generic, paradise, tseng, video7, ati };

struct adaptor_code {
    std::uint8_t nibbles = 0;

    constexpr adaptor_code() = default;
    constexpr adaptor_code(adaptor_kind kind, vga_chip chip = vga_chip::generic)
        : nibbles(unsigned(chip) << 4 | unsigned(kind)) {}

    constexpr adaptor_kind kind() const { return adaptor_kind(nibbles & 0x0F); }
    constexpr vga_chip chip() const { return vga_chip(nibbles >> 4); }

    constexpr bool is_ega_or_vga() const { return kind() == adaptor_kind::ega || kind() == adaptor_kind::vga; }
    constexpr bool is_hercules() const {
        return kind() == adaptor_kind::hercules || kind() == adaptor_kind::hercules_color;
    }
    constexpr bool is_monochrome() const { return kind() > adaptor_kind::vga; }

    constexpr bool operator==(const adaptor_code&) const = default;
};

/// Marks a video mode number as Lumivant's own two-colour use of that 16-colour mode.
constexpr std::uint8_t two_color_variant = 0x80;

struct video_mode_info {
    std::uint8_t video_mode;
    std::uint8_t pcx_mode; ///< the graphics kit's display type
    std::uint8_t colors;   ///< 256 is stored as 0
    std::uint8_t pixel_bits;
    std::uint16_t x_pixels;
    std::uint16_t y_pixels;

    constexpr bool is_two_color_variant() const { return video_mode & two_color_variant; }
    constexpr int color_count() const { return colors == 0 ? 256 : colors; }
    constexpr unsigned pixel_count() const { return unsigned(x_pixels) * y_pixels; }
};
static_assert(sizeof(video_mode_info) == 8);

/// Where a picture goes in a larger viewport; with neither of a pair it is centred.
enum class justification : std::uint8_t { upper = 0x10, lower = 0x20, left = 0x40, right = 0x80 };

enum class text_select_option : std::uint8_t { by_attribute = 0x01, by_box = 0x02, hidden = 0x08 };

/// How the text over a picture is placed, and which of its corners is anchored.
enum class text_placement : std::uint8_t {
    relative = 0x01,
    absolute = 0x02,
    upper = 0x10,
    lower = 0x20,
    left = 0x40,
    right = 0x80,
};

enum class text_font : std::uint8_t { rom_8x8 = 1, rom_8x14 = 2, rom_8x16 = 3 };

enum class ems_usage : std::uint8_t { off = 0, attempt = 1, required = 3, automatic = 4 };

/// Which cells of the interrupted program's text are kept over a picture.
struct text_selection {
    select_attributes atr;
    byte_rect box;
    runtime::flags<text_select_option> options;
    std::uint8_t filler;
};

/// How the kept text is drawn.
struct text_appearance {
    static constexpr std::uint8_t xor_bit = 0x80;
    static constexpr std::uint8_t color_bits = 0x7F;

    change_attributes atr;
    struct {
        std::int8_t row;
        std::int8_t column;
    } point;
    runtime::flags<text_placement> options;
    text_font font;

    constexpr bool uses_xor() const { return atr.new_or & xor_bit; }
    constexpr std::uint8_t color() const { return atr.new_or & color_bits; }
    constexpr void set_ink(std::uint8_t color, bool with_xor) {
        atr.new_or = (color & color_bits) | (with_xor ? xor_bit : 0);
    }
};

/// How a layout shows a picture.
struct mode_options {
    static constexpr std::uint8_t ems_bits = 0x07;

    word_rect viewport;
    word_rect window; ///< carried along; nothing acts on it
    text_selection text_select;
    text_appearance text_display;
    std::uint8_t video_mode; ///< 0: none chosen
    std::uint8_t defaults;
    runtime::flags<justification> justify;
    std::uint8_t flags;
    std::array<std::uint8_t, 2> filler;

    constexpr ems_usage ems() const { return ems_usage(flags & ems_bits); }
    constexpr void set_ems(ems_usage usage) { flags = (flags & ~ems_bits) | unsigned(usage); }
};
static_assert(sizeof(mode_options) == 42 && offsetof(mode_options, video_mode) == 36);

/// Empty for the default set.
using layout_set_name = runtime::fixed_text<21>;

/// The set that serves views from the command line and from file lists.
constexpr std::string_view shell_layout_set = "SHELL";

/// Ties pictures of one resolution and depth to a video mode and a region of the screen.
struct layout_record {
    struct {
        std::uint16_t x_pixels;
        std::uint16_t y_pixels;
        std::uint8_t pixel_bits;
        std::uint8_t filler;
    } match;
    records::mode_options mode_options;
    layout_set_name id_name;
    std::uint8_t filler;

    constexpr int color_count() const { return match.pixel_bits < 8 ? 1 << match.pixel_bits : 256; }
};
static_assert(sizeof(layout_record) == 70 && offsetof(layout_record, id_name) == 48);

/// The settings tell a VGA with this many kilobytes of display memory from one with twice as many.
constexpr unsigned small_vga_memory = 256;

struct video_options {
    adaptor_code adaptor;
    std::uint8_t largest_mode;
    std::uint16_t display_memory; ///< kilobytes
    std::uint16_t mode_count;
    std::uint16_t mode_map_count;
    std::array<video_mode_info, max_video_modes> mode_info;
    std::array<layout_record, max_layouts> mode_map;

    /// The display memory of a VGA, as one of the two sizes.
    constexpr unsigned vga_kilobytes() const {
        return display_memory > small_vga_memory ? 2 * small_vga_memory : small_vga_memory;
    }

    std::span<video_mode_info> modes() { return {mode_info.data(), mode_count}; }
    std::span<const video_mode_info> modes() const { return {mode_info.data(), mode_count}; }
    std::span<layout_record> layouts() { return {mode_map.data(), mode_map_count}; }
    std::span<const layout_record> layouts() const { return {mode_map.data(), mode_map_count}; }

    /// Null when the hardware has no such mode.
    const video_mode_info* find_mode_info(std::uint8_t video_mode) const {
        for (const video_mode_info& mode : modes())
            if (mode.video_mode == video_mode)
                return &mode;
        return nullptr;
    }
};
static_assert(sizeof(video_options) == 1880 && offsetof(video_options, mode_map) == 200);

} // namespace records
