#pragma once

#include "pc/far_memory.h"
#include "pc/video.h"
#include "runtime/scope.h"

#include <cstdint>
#include <optional>

// Call nothing here but `reset_mouse`, `borrowed_mouse` and `mouse_state_size` unless one of them has found a driver.

namespace pc {

enum class mouse_button : std::uint8_t { left, right };

struct mouse_motion {
    std::int16_t across;
    std::int16_t down;
};

/// Puts the driver into its starting state, pointer hidden. False when there is no mouse.
bool reset_mouse();

/// Takes the mouse from another program without the reset that would undo its settings: until the end of the scope
/// that program is not told of motion and clicks, and none from before are counted. False when there is no mouse.
class borrowed_mouse : runtime::pinned {
public:
    borrowed_mouse();
    ~borrowed_mouse();

    explicit operator bool() const { return present; }

private:
    bool present;
    std::uint16_t events = 0; ///< on which the driver calls the handler
    far_pointer handler;

    void exchange_handler();
};

/// The driver counts these calls: the pointer shows once every hiding has been undone.
void show_mouse_pointer();
void hide_mouse_pointer();

/// How far the mouse has moved since the last call.
mouse_motion take_mouse_motion();

/// How often the button has gone down since the last call.
unsigned take_mouse_presses(mouse_button button);

bool is_held(mouse_button button);

/// The bytes in which the driver can hand out its whole state; 0 when there is no driver, or it is too old for that.
unsigned mouse_state_size();

/// Many drivers want to be told that size again.
void save_mouse_state(far_pointer buffer, unsigned size);
void restore_mouse_state(far_pointer buffer, unsigned size);

// What follows is for text screens.

cell_position mouse_cell();
void move_mouse_to(cell_position cell);

/// Where the button went down last, if it has since the last call.
std::optional<cell_position> take_mouse_click(mouse_button button);

/// Lets the pointer reach all of a text screen of this size; by itself the driver assumes 80 by 25.
void confine_mouse(int columns, int rows);

} // namespace pc
