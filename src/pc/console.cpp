/*
 * Sends text to standard output through DOS, and single characters straight to the screen.
 */
#include "pc/console.h"

#include "pc/file.h"
#include "pc/interrupt.h"
#include "runtime/ascii.h"

namespace pc {
namespace {

constexpr std::uint16_t write_handle = 0x4000;
constexpr std::uint16_t standard_output = 1;

void write(std::string_view text) {
    // To DOS, writing zero bytes means cutting the file off at the current position.
    if (!text.empty())
        call_dos(write_handle, address_of(text.data()), text.size(), standard_output);
}

} // namespace

void print(std::string_view text) {
    while (!text.empty()) {
        // Asked before `take_until` shortens the text, since "a" and "a\n" yield the same piece.
        const bool ends_line = runtime::contains(text, '\n');
        write(runtime::take_until(text, '\n'));
        if (ends_line)
            write("\r\n");
    }
}

bool output_is_redirected() {
    return !handle_information(standard_output).has_all({handle_kind::device, handle_kind::console_output});
}

void put_on_screen(char character) { call(service::fast_console, low_byte(character)); }

} // namespace pc
