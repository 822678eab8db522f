/*
 * Fills a register set, passes it to the gateway and returns the part of the answer that the
 * caller needs.
 */
#include "pc/interrupt.h"

namespace pc {

// A far pointer has its offset in the lower half, which lands in DX, while the segment goes to
// both DS and ES.
[[gnu::noinline]] reply call_packed(std::uint32_t ax_service, std::uint32_t bx_cx, std::uint32_t dx_ds) {
    registers values{.ax = std::uint16_t(ax_service),
                     .bx = std::uint16_t(bx_cx),
                     .cx = std::uint16_t(bx_cx >> 16),
                     .dx = std::uint16_t(dx_ds),
                     .ds = std::uint16_t(dx_ds >> 16),
                     .es = std::uint16_t(dx_ds >> 16)};
    interrupt(service(ax_service >> 16), values);
    return {values.ax, values.flags, values.dx, values.bx};
}

[[gnu::noinline]] registers query(service number, unsigned ax, unsigned bx) {
    // AX and BX are the first two fields; the others start as zero.
    registers values{std::uint16_t(ax), std::uint16_t(bx)};
    interrupt(number, values);
    return values;
}

far_pointer ask_dos_for_address(unsigned ax) {
    const registers answer = query(service::dos, ax);
    return far_at(answer.es, answer.bx);
}

} // namespace pc
