#include "resident/viewer/text_overlay.h"

#include "graphics/adaptor_state.h"
#include "graphics/display.h"
#include "graphics/text.h"
#include "pc/keyboard.h"
#include "records/settings.h"
#include "resident/screen/screen_buffer.h"
#include "resident/screen/screen_state.h"
#include "resident/viewer/selection.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace resident::viewer {

/// What the screen buffer holds of the saved text page, asked once for all the cells.
struct kept_page {
    explicit kept_page(const screen_buffer& saved)
        : start(saved.text_page()), bytes(screen_buffer::text_page_bytes()) {}

    pc::far_pointer start;
    unsigned bytes;
};

namespace {

using records::adaptor_kind;
using records::text_font;
using records::text_placement;
using records::text_select_option;

constexpr int char_width = 8;
constexpr std::uint8_t background_color = 0;

struct rom_font {
    std::uint8_t height;
    pc::graphics_font bios_name;
};

/// By `text_font`, less one. Each adaptor has one more of them than the adaptor before it.
constexpr rom_font rom_fonts[] = {
    {8, pc::graphics_font::rom_8x8}, {14, pc::graphics_font::rom_8x14}, {16, pc::graphics_font::rom_8x16}};

const rom_font& rom_font_for(text_font font) { return rom_fonts[unsigned(font) - 1]; }

text_font largest_font() {
    switch (Data.global_options.video.adaptor.kind()) {
    case adaptor_kind::vga: return text_font::rom_8x16;
    case adaptor_kind::ega: return text_font::rom_8x14;
    default: return text_font::rom_8x8;
    }
}

/// The character of a saved cell, if the layout keeps it; else a negative value.
int kept_character(const records::text_selection& selection, const kept_page& page, pc::cell_position place) {
    static constexpr std::uint8_t background_bits = 0x70;

    const unsigned offset = screen.offset_of(place);
    if (offset >= page.bytes)
        return -1;
    const auto cell = std::bit_cast<pc::text_cell>(pc::peek16(page.start + offset));
    const bool is_void = cell.character == ' ' && (cell.attribute & background_bits) == 0;
    return !is_void && selection.atr.accepts(cell.attribute) ? std::uint8_t(cell.character) : -1;
}

/// Blanks and the three shades are a program's backdrop, not its text.
constexpr bool is_backdrop(int character) {
    return character == ' ' || character == 0xFF || (character >= 0xB0 && character <= 0xB2);
}

constexpr pc::cell_position cell_at(int column, int row) { return {std::uint8_t(column), std::uint8_t(row)}; }

int anchor_in(const interval& side, bool at_first, bool at_last) {
    return at_first ? side.first : at_last ? side.last : (side.first + side.last) / 2;
}

} // namespace

void text_overlay::adopt(const records::mode_options& options, const records::video_mode_info& screen_mode) {
    selection = &options.text_select;
    mode = &screen_mode;
    look = options.text_display;
    shown = !selection->options.has(text_select_option::hidden);
    resume_row = 0;
    set_text_font(unsigned(look.font));

    box[across] = {selection->box.left(), std::min<int>(selection->box.right(), screen.columns - 1)};
    box[down] = {selection->box.top(), std::min<int>(selection->box.bottom(), screen.rows - 1)};
    anchor = {};
    if (const auto placement = look.options; !placement.has(text_placement::relative)) {
        find_kept_text_extent();
        anchor = {anchor_in(box[across], placement.has(text_placement::left), placement.has(text_placement::right)),
                  anchor_in(box[down], placement.has(text_placement::upper), placement.has(text_placement::lower))};
    }
}

void text_overlay::store(records::mode_options& options) const {
    options.text_select.options.set(text_select_option::hidden, !shown);
    options.text_display = look;
    options.text_display.set_ink(look.color(), writes_xor());
}

void text_overlay::set_text_font(unsigned code) {
    look.font = code >= 1 && code <= unsigned(largest_font()) ? text_font(code) : text_font::rom_8x8;
    cell_size = {char_width, rom_font_for(look.font).height};
}

/// Shrinks the box to the text in it; without any, the box ends up empty.
void text_overlay::find_kept_text_extent() {
    static constexpr interval nowhere{.first = 0xFF, .last = 0};

    const area searched = box;
    box = {nowhere, nowhere};
    const screen_buffer saved;
    if (!saved)
        return;
    const kept_page page(saved);
    for (int row = searched[down].first; row <= searched[down].last; ++row) {
        for (int column = searched[across].first; column <= searched[across].last; ++column) {
            const int character = kept_character(*selection, page, cell_at(column, row));
            if (character >= 0 && !is_backdrop(character)) {
                box[across].include(column);
                box[down].include(row);
            }
        }
    }
}

bool text_overlay::uses_graphics_text() const {
    return Data.resident_status.has(records::resident_feature::graphics_text) &&
           graphics::supports_graphics_text(mode->pcx_mode);
}

// With 256 colours the BIOS takes the XOR bit for a part of the colour.
bool text_overlay::writes_xor() const { return look.uses_xor() && (uses_graphics_text() || mode->pixel_bits != 8); }

/// How many cells further the text lies on the picture's screen than on the saved page.
int text_overlay::shift(axis way) const { return (way == across ? look.point.column : look.point.row) - anchor[way]; }

int text_overlay::grid_size(axis way) const { return size_of(*mode)[way] / cell_size[way]; }

area text_overlay::pixel_box() const {
    area pixels;
    for (const axis way : both_axes) {
        pixels[way].first = std::max(box[way].first + shift(way), 0) * cell_size[way];
        pixels[way].last = std::min(box[way].last + shift(way) + 1, grid_size(way)) * cell_size[way] - 1;
    }
    return pixels;
}

bool text_overlay::overlaps(const area& picture) const {
    const area text = pixel_box();
    return shown && text[across].overlaps(picture[across]) && text[down].overlaps(picture[down]);
}

void text_overlay::draw() {
    resume_row = 0;
    if (shown)
        paint(look.color());
}

/// False when the text could not be taken off the screen without harm to the picture.
bool text_overlay::remove(const area& picture) {
    if (resume_row != 0 || (!writes_xor() && overlaps(picture)))
        return false;
    paint(writes_xor() ? look.color() : background_color);
    return resume_row == 0;
}

text_change text_overlay::toggle(const area& picture) {
    if (shown && resume_row == 0) {
        const bool removed = remove(picture);
        shown = false;
        return removed ? text_change::done : text_change::needs_redraw;
    }
    shown = true;
    paint(look.color());
    return text_change::done;
}

text_change text_overlay::next_color() {
    const std::uint8_t old_color = look.color();
    look.set_ink(old_color + 1, look.uses_xor());
    if (!writes_xor()) {
        draw();
        return text_change::done;
    }
    // One pass with the difference turns the old colour into the new, provided that both passes are whole.
    if (resume_row == 0)
        paint(old_color ^ look.color());
    return resume_row == 0 ? text_change::done : text_change::needs_redraw;
}

text_change text_overlay::toggle_xor(const area& picture) {
    const bool wrote_xor = writes_xor();
    look.set_ink(look.color(), !look.uses_xor());
    // On the clear background the two ways look alike.
    if (writes_xor() == wrote_xor || !overlaps(picture))
        return text_change::done;
    if (!wrote_xor)
        return text_change::needs_redraw;
    draw();
    return text_change::done;
}

text_change text_overlay::next_font(const area& picture) {
    const bool removed = remove(picture);
    set_text_font(unsigned(look.font) + 1);
    if (!removed)
        return text_change::needs_redraw;
    draw();
    return text_change::done;
}

text_change text_overlay::let_user_move() {
    const area before = pixel_box();
    area after = before;
    if (before[across].empty() || before[down].empty() || !select_area(after, *mode, select_mode::move_text, cell_size))
        return text_change::done;
    look.point.column += after[across].first / char_width - before[across].first / char_width;
    look.point.row += (after[down].first - before[down].first) / cell_size[down];
    return text_change::needs_redraw;
}

/// Draws the text, or the rest of it, in one colour.
void text_overlay::paint(std::uint8_t color) {
    const screen_buffer saved;
    // No BIOS knows Hercules graphics: it would strew text cells over the pixels.
    if (!saved || (!uses_graphics_text() && mode->video_mode == graphics::hercules_graphics_mode))
        return;
    if (!uses_graphics_text() && Data.global_options.video.adaptor.is_ega_or_vga())
        pc::load_graphics_font(rom_font_for(look.font).bios_name);
    std::optional<graphics::screen_access> access;
    if (uses_graphics_text())
        access.emplace();
    const kept_page page(saved);
    graphics::text_style style{std::uint8_t(cell_size[down]), color,
                               writes_xor() ? graphics::write_mode::exclusive_or : graphics::write_mode::replace};
    int row = std::max(std::exchange(resume_row, 0), box[down].first);
    for (; row <= box[down].last; ++row) {
        if (row != box[down].first && pc::waiting_key()) {
            resume_row = row;
            return;
        }
        if (!paint_row(page, row, style))
            return;
    }
}

/// Only the cells that fall off the screen are left out. A row below it ends the text, and the answer is false.
bool text_overlay::paint_row(const kept_page& page, int row, graphics::text_style& style) const {
    const int target_row = row + shift(down);
    if (target_row >= grid_size(down))
        return false;
    if (target_row < 0)
        return true;
    for (int column = std::max(box[across].first, -shift(across)); column <= box[across].last; ++column) {
        const int target_column = column + shift(across);
        if (target_column >= grid_size(across))
            break;
        if (const int character = kept_character(*selection, page, cell_at(column, row)); character >= 0)
            put_cell(char(character), cell_at(target_column, target_row), style);
    }
    return true;
}

void text_overlay::put_cell(char character, pc::cell_position place, graphics::text_style& style) const {
    if (uses_graphics_text()) {
        graphics::text_draw_character(character, point_at({place.column * char_width, place.row * cell_size[down]}),
                                      style);
    } else {
        const bool xor_bit = style.mode == graphics::write_mode::exclusive_or;
        pc::set_cursor_position(0, place);
        pc::write_cells(0, {character, std::uint8_t(xor_bit ? style.color | look.xor_bit : style.color)});
    }
}

} // namespace resident::viewer
