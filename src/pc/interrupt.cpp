#include "pc/interrupt.h"

namespace pc {

[[gnu::noinline]] registers call(service number, unsigned ax, unsigned bx, unsigned cx, unsigned dx) {
    registers values{std::uint16_t(ax), std::uint16_t(bx), std::uint16_t(cx), std::uint16_t(dx)};
    interrupt(number, values);
    return values;
}

[[gnu::noinline]] registers call_dos(unsigned ax, far_pointer ds_dx, unsigned cx, unsigned bx) {
    registers values{std::uint16_t(ax), std::uint16_t(bx), std::uint16_t(cx), ds_dx.offset};
    values.ds = ds_dx.segment;
    interrupt(service::dos, values);
    return values;
}

[[gnu::noinline]] void call_with_buffer(service number, unsigned ax, far_pointer es_dx, unsigned cx) {
    registers values{.ax = std::uint16_t(ax), .cx = std::uint16_t(cx), .dx = es_dx.offset, .es = es_dx.segment};
    interrupt(number, values);
}

} // namespace pc
