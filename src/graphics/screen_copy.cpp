/*
 * Moves a rectangle row by row between EMS and the screen, after cutting it to what the surface
 * holds beyond `origin`. The screen side is aimed once for all rows, while the EMS side is located
 * anew for each, and a failure there ends the copy with the earlier rows already done.
 */
#include "graphics/screen_copy.h"

#include "graphics/adaptor_state.h"
#include "graphics/display_types.h"
#include "graphics/line_access.h"

namespace graphics {

bool copy_area(const surface& pixels, point origin, const rectangle& area, copy_direction direction) {
    const surface& screen = display.screen;
    const int width = lesser(area.width(), pixels.size.width - origin.x);
    const int height = lesser(area.height(), pixels.size.height - origin.y);
    if (!lies_on_screen(area) || width <= 0 || pixels.bits != screen.bits || pixels.planes > screen.planes)
        return false;

    const screen_access access;
    const line_group row{screen.planes, pixels.planes == 1 ? std::uint16_t(0) : pixels.stride};
    line_access in_ems(pixels, row);
    line_access on_screen(screen, row);
    const stretch part{area.left, std::uint16_t(width)};
    // Whole bytes go into the address in EMS, the rest into the aim: at 1 bit, x = 10 means byte 1
    // and 2 bits.
    const unsigned first_bit = origin.x * pixels.bits;
    if (direction == copy_direction::to_screen)
        on_screen.aim_writes(part, first_bit % 8);
    else
        on_screen.aim_reads(part);

    for (int y = 0; y < height; ++y) {
        const pc::far_pointer memory = in_ems.locate((origin.y + y) * pixels.planes, first_bit / 8);
        if (!in_ems.succeeded())
            return false;
        on_screen.copy((area.top + y) * screen.planes, memory);
    }
    return height > 0;
}

} // namespace graphics
