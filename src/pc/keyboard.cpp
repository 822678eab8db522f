/*
 * Reads and fills the BIOS key buffer through the keyboard interrupt, and takes the shift keys
 * from the BIOS data area.
 */
#include "pc/keyboard.h"

#include "pc/bios_data.h"
#include "pc/interrupt.h"

#include <bit>

namespace pc {
namespace {

enum function : std::uint16_t { read = 0x0000, status = 0x0100, store = 0x0500, read_enhanced = 0x1000 };

} // namespace

// AL has the character and AH the scan code, in the order of key's fields: 0x1C0D is Enter.
key read_key() { return std::bit_cast<key>(call(service::keyboard, read).ax); }

key read_enhanced_key() { return std::bit_cast<key>(call(service::keyboard, read_enhanced).ax); }

std::optional<key> waiting_key() {
    const reply answer = call(service::keyboard, status);
    if (answer.zero())
        return std::nullopt;
    return std::bit_cast<key>(answer.ax);
}

void flush_keyboard() {
    // read_key would wait on an empty buffer, so it is called only once a key is seen.
    while (waiting_key())
        read_key();
}

shift_state held_shift_keys() { return std::bit_cast<shift_state>(peek8(bios_data::shift_flags)); }

void push_key(key typed) { call(service::keyboard, store, 0, std::bit_cast<std::uint16_t>(typed)); }

} // namespace pc
