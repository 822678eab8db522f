#include "graphics/screen_copy.h"

#include "graphics/adaptor_state.h"
#include "graphics/display_types.h"
#include "graphics/line_access.h"

#include <algorithm>

namespace graphics {

bool copy_to_screen(const surface& source, point origin, const rectangle& area) {
    const surface& screen = display.screen;
    const int width = std::min(area.width(), source.size.width - origin.x);
    const int height = std::min(area.height(), source.size.height - origin.y);
    if (!lies_on_screen(area) || width <= 0 || height <= 0 || source.bits != screen.bits ||
        source.planes > screen.planes)
        return false;

    const screen_access access;
    line_access from(source);
    line_access to(screen);
    const unsigned first_bit = origin.x * source.bits;
    to.aim_writes({area.left, std::uint16_t(width)}, first_bit % 8);

    const unsigned repeats = screen.planes / source.planes;
    const unsigned end = (origin.y + height) * source.planes;
    unsigned screen_line = area.top * screen.planes;
    for (unsigned line = origin.y * source.planes; line < end; ++line) {
        const pc::far_pointer bytes = from.locate(line, first_bit / 8);
        if (!from.succeeded())
            return false;
        for (unsigned left = repeats; left > 0; --left)
            to.copy(screen_line++, bytes);
    }
    return true;
}

bool copy_from_screen(const surface& target) {
    const surface& screen = display.screen;
    const screen_access access;
    line_access from(screen);
    line_access to(target);
    from.aim_reads({0, screen.size.width});
    for (int line = 0; line < screen.size.height * screen.planes; ++line) {
        const pc::far_pointer bytes = to.locate(line, 0);
        if (!to.succeeded())
            return false;
        from.copy(line, bytes);
    }
    return true;
}

} // namespace graphics
