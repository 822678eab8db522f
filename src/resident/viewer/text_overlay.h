#pragma once

#include "graphics/text.h"
#include "pc/video.h"
#include "records/video.h"
#include "resident/viewer/geometry.h"

#include <cstdint>

namespace resident::viewer {

struct kept_page;

/// Text that has replaced pixels of the picture cannot be taken off by itself.
enum class text_change { done, needs_redraw };

/// The chosen cells of the interrupted program's saved text page, drawn over the picture.
class text_overlay {
public:
    void adopt(const records::mode_options& options, const records::video_mode_info& screen_mode);

    /// Writes what the user has changed back into a layout.
    void store(records::mode_options& options) const;

    bool is_shown() const { return shown; }

    /// Whether text is shown in, or reaches into, that part of the screen.
    bool overlaps(const area& picture) const;

    /// Draws the text if it is to be shown. A key cuts this short after any row, and stays to be read.
    void draw();

    /// Finishes text that was cut short; else shows or hides it.
    text_change toggle(const area& picture);

    text_change next_color();
    text_change toggle_xor(const area& picture);
    text_change next_font(const area& picture);
    text_change let_user_move();

private:
    const records::text_selection* selection;
    const records::video_mode_info* mode;
    records::text_appearance look; ///< the layout's, with the user's changes
    area box;                      ///< the kept cells of the saved page
    position anchor;               ///< the cell of the saved page that lands on `look.point`
    extent cell_size;              ///< in pixels
    int resume_row;                ///< where drawing was cut short; 0 when it was not
    bool shown;

    void set_text_font(unsigned code);
    void find_kept_text_extent();

    bool uses_graphics_text() const;
    bool writes_xor() const;
    int shift(axis way) const;
    int grid_size(axis way) const;
    area pixel_box() const;

    bool remove(const area& picture);
    void paint(std::uint8_t color);
    bool paint_row(const kept_page& page, int row, graphics::text_style& style) const;
    void put_cell(char character, pc::cell_position place, graphics::text_style& style) const;
};

} // namespace resident::viewer
