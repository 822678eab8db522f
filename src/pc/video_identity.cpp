/*
 * Finds out which video adaptor is at work by calling BIOS functions that not every adaptor has,
 * and checking the answer for a sign that the function was known.
 */
#include "pc/video_identity.h"

#include "pc/bios_data.h"
#include "pc/interrupt.h"

namespace pc {
namespace {

enum function : std::uint16_t {
    alternate_select = 0x1200,
    get_display_combination = 0x1A00,
    video7_check = 0x6F00,
    video7_memory = 0x6F07,
};

constexpr std::uint8_t ega_information = 0x10;
constexpr std::uint8_t ega_inactive_bit = 0x08;
constexpr std::uint16_t video7_signature = word_of('V', '7');

} // namespace

std::optional<display_code> active_display_code() {
    const reply answer = call(service::video, get_display_combination);
    // A BIOS that knows the function returns its number, 0x1A, in AL.
    if (low_byte(answer.ax) != high_byte(get_display_combination))
        return std::nullopt;
    return display_code{low_byte(answer.bx)};
}

bool ega_is_active() {
    // An EGA BIOS replaces the 0x10 in BL; unchanged, it means there is none.
    return low_byte(call(service::video, alternate_select, ega_information).bx) != ega_information &&
           (peek8(bios_data::ega_state) & ega_inactive_bit) == 0;
}

bool has_video7_bios() { return call(service::video, video7_check).bx == video7_signature; }

unsigned video7_kilobytes() {
    constexpr unsigned bank_count_bits = 0x0F;
    constexpr unsigned kilobytes_per_bank = 256;
    // The low four bits of AH count the banks: 0x82 gives 2, or 512 kilobytes.
    return (high_byte(call(service::video, video7_memory).ax) & bank_count_bits) * kilobytes_per_bank;
}

} // namespace pc
