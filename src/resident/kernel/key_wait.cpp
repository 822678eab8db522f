#include "resident/kernel/key_wait.h"

#include "pc/residency.h"
#include "resident/kernel/handlers.h"

namespace resident {

pc::key wait_until_key() {
    print_screen_wanted = false;
    for (;;) {
        if (const auto key = pc::waiting_key())
            return *key;
        if (print_screen_wanted) {
            on_print_screen();
            print_screen_wanted = false;
        }
        pc::announce_idle();
    }
}

pc::key next_key() {
    wait_until_key();
    return pc::read_key();
}

} // namespace resident
