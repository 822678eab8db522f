/*
 * Polls the BIOS buffer for a key, and between polls prints a graphics screen on request and
 * announces idleness.
 */
#include "resident/kernel/key_wait.h"

#include "pc/residency.h"
#include "resident/kernel/handlers.h"

namespace resident {
namespace {

bool is_cursor_key(pc::key key) {
    using enum pc::scan_code;
    // The codes of gray minus, center and gray plus lie between Home and Page Down, so the range
    // alone would admit them.
    return key.is_extended() && key.scan >= home && key.scan <= page_down && key.scan != gray_minus &&
           key.scan != center && key.scan != gray_plus;
}

} // namespace

pc::key wait_until_key() {
    print_screen_wanted = false;
    for (;;) {
        if (const auto key = pc::waiting_key())
            return *key;
        if (print_screen_wanted) {
            on_print_screen();
            // Cleared after the printing, so a press noted meanwhile asks for no second print.
            print_screen_wanted = false;
        }
        pc::announce_idle();
    }
}

pc::key next_key() {
    wait_until_key();
    return pc::read_key();
}

pc::key next_fresh_key() {
    for (auto waiting = pc::waiting_key(); waiting && is_cursor_key(*waiting); waiting = pc::waiting_key())
        pc::read_key();
    return next_key();
}

} // namespace resident
