#pragma once

#include "pc/keyboard.h"
#include "resident/text/drawing.h"
#include "runtime/fixed_text.h"

namespace resident {

/// A framed list with a highlight that the cursor keys and first letters move. The caller has saved the screen.
class pick_list {
public:
    using label = runtime::fixed_text<18>;

    enum class style : std::uint8_t {
        menu,    ///< an item's first letter chooses it at once
        browser, ///< letters with Alt or Ctrl are the caller's commands
    };

    /// Draws the list and answers the key that ends the choice: Esc, Enter, F1 or one that the style adds.
    pc::key choose();

protected:
    constexpr pick_list(box area, style kind) : area(area), kind(kind) {}
    ~pick_list() = default;

    /// What does not fill the list's width is padded with blanks.
    virtual label label_of(int item) const = 0;

    box area;
    int count = 0;
    int selected = 0;
    int top = 0; ///< the first item in view

private:
    bool ends_choice(pc::key key) const;
    void draw_items();
    void draw_item(int item) const;

    // Each answers false when it cannot move the highlight as asked.
    bool move(pc::scan_code key);
    bool step_to(int item);
    bool turn_page(int distance);
    bool move_to_letter(char letter);

    style kind;
};

} // namespace resident
