/*
 * Polls a condition with sleeps that grow from 1 ms to 10 ms; the deadline counts only after a
 * failed check, so a condition is tested at least once.
 */
#include "rig/wait.h"

#include <algorithm>
#include <thread>

namespace rig {

void wait_until(const condition& holds, const std::string& what, std::chrono::seconds limit) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (auto pause = 1ms; !holds(); pause = std::min(pause + 1ms, 10ms)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw failure("timed out waiting for " + what);
        std::this_thread::sleep_for(pause);
    }
}

} // namespace rig
