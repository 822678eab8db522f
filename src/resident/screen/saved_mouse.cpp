#include "resident/screen/saved_mouse.h"

#include "pc/mouse.h"
#include "resident/screen/screen_buffer.h"

#include <concepts>

namespace resident {
namespace {

/// A template, since a pointer to a function that lies apart would lead through a stub.
void with_room(unsigned state_size, std::invocable<pc::far_pointer, unsigned> auto work) {
    if (state_size == 0)
        return;
    const screen_buffer buffer;
    if (const pc::far_pointer room = buffer.mouse_room(state_size); !room.is_null())
        work(room, state_size);
}

} // namespace

saved_mouse::saved_mouse() : state_size(pc::mouse_state_size()) {
    with_room(state_size, [](pc::far_pointer room, unsigned size) {
        pc::hide_mouse_pointer();
        pc::save_mouse_state(room, size);
    });
}

saved_mouse::~saved_mouse() {
    with_room(state_size, [](pc::far_pointer room, unsigned size) {
        pc::restore_mouse_state(room, size);
        pc::show_mouse_pointer();
    });
}

} // namespace resident
