/*
 * Plays the sounds as speaker tones timed by waiting, so play_sound returns when the sound is
 * over. One tone object spans a whole click or sweep.
 */
#include "resident/text/sounds.h"

#include "pc/speaker.h"
#include "records/settings.h"

namespace resident {
namespace {

// In hertz.
constexpr int high = 1000;
constexpr int low = 100;
constexpr int error_low = 200;

// In microseconds.
constexpr unsigned click_length = 20'000;
constexpr unsigned step_length = 100;

void play_click() {
    const pc::tone tone(high);
    pc::wait_microseconds(click_length);
}

void play_sweep(int from, int to) {
    const pc::tone tone(from);
    const int step = from < to ? 1 : -1;
    // Both ends are played: 100 to 1000 hertz takes 901 steps of 100 microseconds, about 0.09
    // seconds. Equal ends give one step.
    for (int hertz = from; hertz != to + step; hertz += step) {
        tone.change_to(hertz);
        pc::wait_microseconds(step_length);
    }
}

} // namespace

void play_sound(sound which) {
    if (!Data.general_options.has(records::option::sound))
        return;
    switch (which) {
    case sound::click: return play_click();
    case sound::opening: return play_sweep(low, high);
    case sound::closing: return play_sweep(high, low);
    case sound::error: play_sweep(error_low, high); return play_sweep(high, error_low);
    }
}

} // namespace resident
