#include "graphics/detection.h"

#include "graphics/hercules.h"
#include "graphics/svga_registers.h"
#include "pc/bios_data.h"
#include "pc/far_block.h"
#include "pc/ports.h"
#include "pc/video.h"
#include "pc/video_identity.h"

#include <string_view>

namespace graphics {
namespace {

using records::adaptor_kind;
using records::vga_chip;

constexpr std::uint16_t small_vga = records::small_vga_memory;
constexpr std::uint16_t large_vga = 2 * records::small_vga_memory;

constexpr pc::far_pointer video_rom = pc::far_at(0xC000);

bool rom_says(unsigned offset, std::string_view signature) {
    for (const char c : signature)
        if (char(pc::peek8(video_rom + offset++)) != c)
            return false;
    return true;
}

/// Whether there is a register with these bits behind the port. It keeps its value.
bool holds_bits(std::uint16_t port, std::uint8_t bits) {
    const std::uint8_t original = pc::in8(port);
    pc::out8(port, original ^ bits);
    const std::uint8_t changed = pc::in8(port);
    pc::out8(port, original);
    return ((changed ^ original) & bits) == bits;
}

/// Later Tseng chips have the bank port too, but with another layout, and they lack the zoom window.
bool is_tseng_et3000() {
    constexpr std::uint8_t bank_bits = 0x3F;
    constexpr std::uint8_t zoom_window_start = 0x1B;
    const pc::interrupts_held held;
    if (!holds_bits(tseng::bank_port, bank_bits))
        return false;
    const std::uint16_t crt_port = pc::peek16(pc::bios_data::crt_port);
    pc::out8(crt_port, zoom_window_start);
    return holds_bits(crt_port + 1, 0xFF);
}

bool is_paradise() { return rom_says(0x7D, "VGA="); }

/// All of ATI's cards bear the number; only the VGA Wonder's chips have a digit for a revision.
bool is_ati_wonder() {
    const char revision = char(pc::peek8(video_rom + 0x43));
    return rom_says(0x31, "761295520") && rom_says(0x40, "31") && revision >= '1' && revision <= '6';
}

std::uint16_t ati_kilobytes() {
    constexpr std::uint8_t configuration = 0xBB;
    constexpr std::uint8_t large_memory_bit = 0x20;
    const pc::interrupts_held held;
    return ati::extended_register(configuration).read() & large_memory_bit ? large_vga : small_vga;
}

/// Brings the text screen back after a visit to a graphics mode. Without memory for its cells it comes back empty.
class text_screen_kept : runtime::pinned {
public:
    text_screen_kept() {
        if (cells)
            pc::far_copy(cells.at(), pc::active_text_page(), size);
    }

    ~text_screen_kept() {
        pc::set_video_mode(pc::is_text_mode(mode) ? mode : pc::color_text_mode);
        if (!pc::is_text_mode(mode) || !cells)
            return;
        if (last_row > pc::peek8(pc::bios_data::last_screen_row))
            pc::load_small_text_font();
        pc::set_active_page(page);
        pc::far_copy(pc::active_text_page(), cells.at(), size);
        pc::set_cursor_position(page, cursor);
        pc::set_cursor_shape(shape);
    }

private:
    std::uint8_t mode = pc::video_mode();
    std::uint8_t page = pc::active_page();
    std::uint8_t last_row = pc::peek8(pc::bios_data::last_screen_row);
    pc::cell_position cursor = pc::cursor_position(page);
    pc::cursor_shape shape = pc::current_cursor_shape();
    unsigned size = (last_row + 1) * pc::peek8(pc::bios_data::screen_columns) * sizeof(pc::text_cell);
    pc::far_block cells{size};
};

void select_paradise_bank(std::uint8_t bank) {
    paradise::lock.write(paradise::unlocked);
    paradise::bank_start.write(bank);
    paradise::lock.write(paradise::locked);
}

/// In a small memory, the byte that lies 256 KB behind the first is the first again.
std::uint16_t paradise_kilobytes() {
    constexpr std::uint8_t banked_mode = 0x5E;
    constexpr std::uint8_t bank_at_256_kb = 64;
    constexpr pc::far_pointer window = pc::far_at(0xA000);
    const text_screen_kept screen;
    pc::set_video_mode(banked_mode);
    select_paradise_bank(0);
    pc::poke8(window, 0);
    select_paradise_bank(bank_at_256_kb);
    pc::poke8(window, 1);
    select_paradise_bank(0);
    return pc::peek8(window) == 1 ? small_vga : large_vga;
}

display_hardware identify_vga() {
    if (is_ati_wonder())
        return {{adaptor_kind::vga, vga_chip::ati}, ati_kilobytes()};
    if (is_paradise())
        return {{adaptor_kind::vga, vga_chip::paradise}, paradise_kilobytes()};
    if (pc::has_video7_bios())
        return {{adaptor_kind::vga, vga_chip::video7}, std::uint16_t(pc::video7_kilobytes())};
    if (is_tseng_et3000())
        return {{adaptor_kind::vga, vga_chip::tseng}, large_vga};
    return {adaptor_kind::vga, small_vga};
}

/// `none` for a monochrome card and for an MCGA.
adaptor_kind active_adaptor() {
    using enum pc::display_code;
    if (const std::optional<pc::display_code> code = pc::active_display_code()) {
        if (code == vga_color || code == vga_mono)
            return adaptor_kind::vga;
        if (code == ega_color || code == ega_mono)
            return adaptor_kind::ega;
        return code == cga ? adaptor_kind::cga : adaptor_kind::none;
    }
    if (pc::ega_is_active())
        return adaptor_kind::ega;
    return pc::is_color_display() ? adaptor_kind::cga : adaptor_kind::none;
}

} // namespace

std::optional<display_hardware> detect_display() {
    const adaptor_kind kind = active_adaptor();
    if (kind == adaptor_kind::vga)
        return identify_vga();
    if (kind != adaptor_kind::none)
        return display_hardware{kind, 0};
    if (hercules_present())
        return display_hardware{adaptor_kind::hercules, 0};
    return std::nullopt;
}

} // namespace graphics
