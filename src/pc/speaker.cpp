#include "pc/speaker.h"

#include "pc/interrupt.h"
#include "pc/ports.h"

namespace pc {
namespace {

constexpr unsigned timer_hertz = 1'193'182;

constexpr std::uint16_t clock_channel = 0x40;
constexpr std::uint16_t speaker_channel = 0x42;
constexpr std::uint16_t timer_control = 0x43;
constexpr std::uint8_t latch_clock_count = 0x00;
constexpr std::uint8_t speaker_square_wave = 0xB6;

constexpr std::uint16_t system_control = 0x61;
constexpr std::uint8_t speaker_connected = 0x03;

unsigned clock_count() {
    const interrupts_held held;
    out8(timer_control, latch_clock_count);
    const std::uint8_t low = in8(clock_channel);
    return word_of(in8(clock_channel), low);
}

/// As the BIOS sets it up, in its square-wave mode, the clock channel counts down by two with each pulse; a program
/// may have set it to a mode that counts by one.
unsigned counts_per_pulse() {
    constexpr std::uint8_t read_clock_status = 0xE2;
    constexpr std::uint8_t square_wave_bits = 0x06; // of modes 3 and 7, which are one
    const interrupts_held held;
    out8(timer_control, read_clock_status);
    return (in8(clock_channel) & square_wave_bits) == square_wave_bits ? 2 : 1;
}

} // namespace

void wait_microseconds(unsigned duration) {
    const unsigned counts_per_millisecond = counts_per_pulse() * timer_hertz / 1000;
    unsigned previous = clock_count();
    for (int left = int(duration * counts_per_millisecond / 1000); left > 0;) {
        const unsigned now = clock_count();
        // A program may have shortened the period, so a step across the reload has no known length.
        left -= now <= previous ? int(previous - now) : 1;
        previous = now;
    }
}

[[gnu::noinline]] tone::tone(unsigned hertz) {
    out8(timer_control, speaker_square_wave);
    change_to(hertz);
    out8(system_control, in8(system_control) | speaker_connected);
}

tone::~tone() { out8(system_control, in8(system_control) & ~speaker_connected); }

[[gnu::noinline]] void tone::change_to(unsigned hertz) const {
    const unsigned divisor = timer_hertz / hertz;
    out8(speaker_channel, low_byte(divisor));
    out8(speaker_channel, high_byte(divisor));
}

} // namespace pc
