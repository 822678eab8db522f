/*
 * Reads the screen's state from the BIOS data area and changes it through the video interrupt, so
 * that the BIOS's own records keep up. Functions go in AH with their small argument in AL.
 * Positions and shapes are pairs of bytes laid out as the BIOS keeps them, so `std::bit_cast`
 * turns them into words and back.
 */
#include "pc/video.h"

#include "pc/bios_data.h"
#include "pc/interrupt.h"

#include <bit>

namespace pc {
namespace {

enum function : std::uint16_t {
    set_mode = 0x0000,
    shape_cursor = 0x0100,
    place_cursor = 0x0200,
    select_page = 0x0500,
    write_with_attribute = 0x0900,
    load_font = 0x1100,
    load_8x14_text_font = 0x1111,
    load_8x8_text_font = 0x1112,
};

/// Some BIOSes keep this bit of a mode request, which asks them not to clear the screen.
constexpr std::uint8_t keep_memory_bit = 0x80;

constexpr std::uint16_t color_crt_port = 0x3D4;
constexpr std::uint16_t color_text_segment = 0xB800;
constexpr std::uint16_t mono_text_segment = 0xB000;

[[gnu::always_inline]] inline void call_video(unsigned ax, unsigned bx = 0, unsigned cx = 0, unsigned dx = 0) {
    call(service::video, ax, bx, cx, dx);
}

} // namespace

// A stored 0x83 is thus reported as mode 3.
std::uint8_t video_mode() { return peek8(bios_data::video_mode) & ~keep_memory_bit; }

void set_video_mode(std::uint8_t mode) { call_video(set_mode | mode); }

void load_small_text_font() { call_video(load_8x8_text_font); }

void load_graphics_font(graphics_font font) {
    constexpr unsigned rows_25 = 2;
    call_video(load_font | unsigned(font), rows_25);
}

void load_medium_text_font() { call_video(load_8x14_text_font); }

std::uint8_t active_page() { return peek8(bios_data::active_page); }

void set_active_page(std::uint8_t page) { call_video(select_page | page); }

bool is_color_display() { return peek16(bios_data::crt_port) == color_crt_port; }

// The page's start is an offset in bytes from the segment of the adaptor in use.
far_pointer active_text_page() {
    return far_at(is_color_display() ? color_text_segment : mono_text_segment, peek16(bios_data::page_start));
}

// The column is the low byte: 0x0A05 is column 5, row 10. The entries are two bytes apart, one for
// each page.
cell_position cursor_position(std::uint8_t page) {
    return std::bit_cast<cell_position>(peek16(bios_data::cursor_positions + page * sizeof(cell_position)));
}

void set_cursor_position(std::uint8_t page, cell_position position) {
    // The page belongs in BH, so it forms the high byte.
    call_video(place_cursor, word_of(page, 0), 0, std::bit_cast<std::uint16_t>(position));
}

cursor_shape current_cursor_shape() { return std::bit_cast<cursor_shape>(peek16(bios_data::cursor_shape)); }

void set_cursor_shape(cursor_shape shape) { call_video(shape_cursor, 0, std::bit_cast<std::uint16_t>(shape)); }

void write_cells(std::uint8_t page, text_cell cell, unsigned count) {
    // `low_byte` matters where `char` is signed: a character above 0x7F would otherwise extend its
    // sign into AH and spoil the function number.
    call_video(write_with_attribute | low_byte(cell.character), word_of(page, cell.attribute), count);
}

} // namespace pc
