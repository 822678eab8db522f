#include "resident/kernel/activation.h"

#include "fake/machine.h"
#include "pc/bios_data.h"
#include "records/settings.h"
#include "resident/kernel/block.h"

#include <gtest/gtest.h>

namespace {

using namespace resident;

struct moment {
    std::string what;
    bool safe;
    dos_state dos = dos_state::unknown;
    std::uint8_t indos = 0;
    std::uint8_t critical_error = 0;
    std::uint8_t dos_function = 0; ///< of a call that passed our handler and has not returned
    std::uint8_t in_service = 0;
    bool tick = false; ///< the timer hook serves one, whether or not the timer has been acknowledged
    std::uint8_t motors = 0;
    std::uint8_t hard_disk = 0xFF;
};

TEST(activation, waits_for_a_safe_moment_and_only_then_acknowledges_the_timer) {
    const moment moments[] = {
        {"nothing going on", true},
        {.what = "in DOS", .safe = false, .indos = 1},
        {.what = "DOS idle", .safe = true, .dos = dos_state::idle, .indos = 1, .dos_function = 0x0A},
        {.what = "DOS idle in a console read through a handle",
         .safe = false,
         .dos = dos_state::idle,
         .indos = 1,
         .dos_function = 0x3F},
        {.what = "idle within another pop-up", .safe = false, .dos = dos_state::idle, .indos = 2},
        {.what = "idle at Abort, Retry, Fail", .safe = false, .dos = dos_state::idle, .critical_error = 1},
        {.what = "on the way into a file function", .safe = false, .dos_function = 0x3D},
        {.what = "in a console function", .safe = true, .indos = 1, .dos_function = 0x0B},
        {.what = "in the last console function", .safe = true, .indos = 1, .dos_function = 0x0C},
        {.what = "in an emulated console function", .safe = true, .dos_function = 0x07},
        {.what = "in a console function within another call", .safe = false, .indos = 2, .dos_function = 0x08},
        {.what = "reading the console through a handle", .safe = false, .indos = 1, .dos_function = 0x3F},
        {.what = "a console function at Abort, Retry, Fail",
         .safe = false,
         .indos = 1,
         .critical_error = 1,
         .dos_function = 0x01},
        {.what = "a tick amid a console function",
         .safe = false,
         .indos = 1,
         .dos_function = 0x06,
         .in_service = 0x01,
         .hard_disk = 0x50},
        {.what = "a tick", .safe = true, .in_service = 0x01, .hard_disk = 0x50},
        {.what = "a tick in DOS", .safe = false, .indos = 1, .in_service = 0x01},
        {.what = "a tick in another handler", .safe = false, .in_service = 0x11},
        {.what = "a tick while a diskette turns", .safe = false, .in_service = 0x01, .motors = 1},
        {.what = "an acknowledged tick amid a console function",
         .safe = false,
         .indos = 1,
         .dos_function = 0x06,
         .tick = true,
         .hard_disk = 0x50},
        {.what = "an acknowledged tick", .safe = true, .tick = true, .hard_disk = 0x50},
        {.what = "an acknowledged tick while a diskette turns", .safe = false, .tick = true, .motors = 1},
        {.what = "a tick during a seek", .safe = false, .in_service = 0x01, .hard_disk = 0xD0},
        {.what = "a key while a diskette turns", .safe = true, .motors = 1},
    };
    for (const moment& now : moments) {
        fake::machine machine;
        Data.system_version = {5, 0};
        block = {.call_function = now.dos_function, .indos = pc::far_at(0x100, 1)};
        block.busy_flags.set(records::busy_flag::dos_call, now.dos_function != 0);
        pc::poke16(pc::far_at(0x100), pc::word_of(now.indos, now.critical_error));
        pc::poke8(pc::bios_data::diskette_motors, now.motors);
        machine.on_port_read = [&](std::uint16_t port) { return port == 0x20 ? now.in_service : now.hard_disk; };
        serving_tick = now.tick;

        EXPECT_EQ(make_way_for_action(now.dos), now.safe) << now.what;
        EXPECT_EQ(std::ranges::count(machine.port_log, fake::port_write{0x20, 0x60}), now.safe && now.in_service)
            << now.what;
    }
}

TEST(activation, drops_a_waiting_action_with_the_error_sound_once_its_program_has_ended) {
    fake::machine machine;
    Data.system_version = {5, 0};
    Data.general_options.set(records::option::sound);
    std::uint8_t clock = 0;
    machine.on_port_read = [&](std::uint16_t port) { return port == 0x40 ? clock -= 8 : 0xFF; };
    const pc::far_pointer indos = pc::far_at(0x100, 1);
    const pc::far_pointer current_psp = indos + 0x0F;
    block = {.indos = indos};
    pc::poke8(indos, 1);
    pc::poke16(current_psp, 0x1234);
    run_or_leave_pending([] { FAIL() << "ran inside DOS"; }, records::pending_action::grab);
    ASSERT_TRUE(block.pending);

    pc::poke8(indos, 0);
    pc::poke16(current_psp, 0x2345);
    run_pending_action();
    EXPECT_FALSE(block.pending);
    EXPECT_NE(std::ranges::count_if(machine.port_log, [](fake::port_write write) { return write.port == 0x42; }), 0);
}

} // namespace
