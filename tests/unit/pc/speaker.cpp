#include "pc/speaker.h"

#include "fake/machine.h"

#include <gtest/gtest.h>

namespace {

/// The clock channel of the timer, in the mode that the BIOS sets or in one that counts by one, as some programs set
/// it. Each look at it takes a few pulses.
struct clock_channel {
    std::uint8_t mode;
    unsigned pulses = 0;
    std::uint16_t latched = 0;
    bool status_latched = false;
    bool high_byte_next = false;

    static constexpr unsigned pulses_per_look = 7;

    void write(fake::port_write write) {
        if (write.port != 0x43)
            return;
        if (write.value == 0xE2) {
            status_latched = true;
            return;
        }
        pulses += pulses_per_look;
        const unsigned counts_per_pulse = mode == 3 ? 2 : 1;
        latched = std::uint16_t(0xFFFE - pulses * counts_per_pulse);
        high_byte_next = false;
    }

    std::uint8_t read(std::uint16_t port) {
        if (port != 0x40)
            return 0xFF;
        if (std::exchange(status_latched, false))
            return std::uint8_t(mode << 1);
        const bool high = std::exchange(high_byte_next, !high_byte_next);
        return high ? std::uint8_t(latched >> 8) : std::uint8_t(latched);
    }
};

TEST(speaker, a_wait_lasts_as_long_in_either_mode_of_the_clock) {
    constexpr unsigned ten_milliseconds = 11'932; // pulses
    for (const std::uint8_t mode : {3, 2}) {
        fake::machine machine;
        clock_channel clock{mode};
        machine.on_port_write = [&](fake::port_write write) { clock.write(write); };
        machine.on_port_read = [&](std::uint16_t port) { return clock.read(port); };
        pc::wait_microseconds(10'000);
        EXPECT_NEAR(clock.pulses, ten_milliseconds, 2 * clock_channel::pulses_per_look) << "mode " << int(mode);
    }
}

} // namespace
