/*
 * Carries requests to the resident part in the registers of a DOS call that sets the date.
 */
#include "records/resident_block.h"

#include "pc/interrupt.h"

namespace records {
namespace {

constexpr std::uint8_t date_refused = 0xFF;

pc::registers private_call(request what) {
    // DX would mean month 77, day 73, so DOS alone refuses.
    pc::registers values{private_call_function, std::uint16_t(what), private_call_cx, private_call_dx};
    pc::interrupt(pc::service::dos, values);
    return values;
}

} // namespace

void resident_request(request what) { private_call(what); }

std::optional<pc::far_pointer> find_resident_block() {
    const pc::registers answer = private_call(request::find);
    // After a refusal ES:DX holds no address.
    if (pc::low_byte(answer.ax) == date_refused)
        return std::nullopt;
    return pc::far_at(answer.es, answer.dx);
}

} // namespace records
