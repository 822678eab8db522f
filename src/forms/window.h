#pragma once

#include "forms/area.h"
#include "forms/palette.h"
#include "forms/pen.h"
#include "forms/scroller.h"
#include "runtime/scope.h"

namespace forms {

/// A rectangle of the screen, above those shown before it. It keeps no picture of itself or of what it covers:
/// `paint` is asked for a row whenever that row is needed.
class window : runtime::pinned {
public:
    palette colors;
    const char* title = "";  ///< on the top edge
    const char* prompt = ""; ///< on the bottom edge

    /// Puts the window on top of the others. The destructor takes it away again.
    void show();
    void hide();
    bool is_shown() const { return shown.width != 0; }

    /// Brings the screen up to date with the window's contents, size and place.
    void repaint();

    /// The size inside the border.
    void resize(int columns, int rows);
    int width() const { return size.width; }
    int height() const { return size.height; }

    /// Places the corner of the border. Until then the window is centred; it never leaves the screen.
    void move_to(int row, int column);

    /// With the next, where the window is on the screen: with its border, and without.
    area frame() const;
    area inside() const;

protected:
    /// A border comes with a shadow.
    enum class edge : bool { none, border };

    explicit window(const palette& colors, edge kind = edge::border) : colors(colors), kind(kind) {}
    ~window() { hide(); }

    /// Draws row `ink.row()` of the inside, which is blank in the text colour.
    virtual void paint(pen ink) = 0;

    /// Whether a line crosses the whole of that row, so that the border should join it.
    virtual bool is_divided_at(int /*row*/) const { return false; }

    /// When set, the right edge is its scroll bar.
    const scroller* scroll_bar = nullptr;

private:
    friend void repaint_all();
    static void repaint_screen(area damage);

    bool covers(int row, area damage) const;
    void compose(const pen& screen);
    void paint_border(pen ink) const;
    void paint_shadow(const pen& screen) const;

    window* above = nullptr;
    area size;
    area shown; ///< the frame as it was last painted
    edge kind;
    bool is_placed = false;
};

void repaint_all();

/// Draws row `ink.row()` of a single line around a rectangle of that size.
void paint_box(const pen& ink, int width, int height);

} // namespace forms
