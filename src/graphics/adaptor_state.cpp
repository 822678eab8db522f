/*
 * Saves the registers that govern access to video memory, sets them to plain values and puts them
 * back. A screen_access does this for a scope: it keeps what it finds, writes a changed copy, and
 * its destructor writes the kept one. Where the display does not use the graphics controller, no
 * register is touched.
 */
#include "graphics/adaptor_state.h"

#include "graphics/banks.h"
#include "graphics/display_types.h"
#include "graphics/vga_registers.h"
#include "pc/ports.h"

namespace graphics {
namespace {

constexpr pc::indexed_register map_mask{sequencer_port, map_mask_register};

/// The graphics controller of an EGA in one of its own graphics modes.
constexpr adaptor_state as_the_bios_sets_it{{0, 0, 0, 0, 0, 0, 0x05, 0x0F, all_bits}, 0, all_planes, 0, 0};

} // namespace

void adaptor_state::keep() {
    *this = as_the_bios_sets_it;
    if (!display.has_vga() || !display.uses_graphics_controller())
        return;
    // The two indexes are read before anything else, because every indexed read below changes
    // them.
    controller_index = pc::in8(controller_port);
    sequencer_index = pc::in8(sequencer_port);
    for (unsigned index = 0; index < controller.size(); ++index)
        controller[index] = pc::indexed_register{controller_port, std::uint8_t(index)}.read();
    map_mask = graphics::map_mask.read();
    bank = take_over_banking();
    // Reading has moved the indexes and the bank.
    restore();
}

void adaptor_state::restore() const {
    if (!display.uses_graphics_controller())
        return;
    restore_banking(bank);
    for (unsigned index = 0; index < controller.size(); ++index)
        pc::indexed_register{controller_port, std::uint8_t(index)}.write(controller[index]);
    graphics::map_mask.write(map_mask);
    // The indexes go last, since the writes above have moved them.
    pc::out8(controller_port, controller_index);
    pc::out8(sequencer_port, sequencer_index);
}

screen_access::screen_access() {
    found.keep();
    adaptor_state plain = found;
    plain.controller[enable_set_reset_register] = 0;
    plain.controller[function_register] = 0;
    plain.controller[read_map_register] = 0;
    // Only the access modes are cleared; the other bits belong to the display mode and have to
    // stay.
    plain.controller[mode_register] &= ~read_and_write_mode_bits;
    plain.controller[bit_mask_register] = all_bits;
    plain.map_mask = all_planes;
    plain.restore();
}

} // namespace graphics
