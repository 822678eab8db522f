// The hardware that no emulator has; the scenarios cover the rest.

#include "graphics/detection.h"

#include "fake/machine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace graphics {
namespace {

// The fixture is itself the machine that detect_display() examines. The video service replies from
// a table keyed by the whole of AX, and leaves the registers as they were when it has no entry,
// like a BIOS that does not know the function.
class detection : public testing::Test, public fake::machine {
protected:
    detection() {
        services[pc::service::video] = [this](pc::registers& call) {
            if (bios_answers.contains(call.ax))
                call = bios_answers[call.ax];
        };
    }

    void put_in_rom(unsigned offset, std::string_view text) {
        std::ranges::copy(text, at(pc::far_at(0xC000, offset), text.size()));
    }

    /// The adaptor's code and its kilobytes.
    static std::pair<int, int> detected() {
        // Throws if no display is found, so a failed detection ends the test here.
        const display_hardware found = detect_display().value();
        return {found.adaptor.nibbles, found.kilobytes};
    }

    std::map<std::uint16_t, pc::registers> bios_answers{{0x1A00, {.ax = 0x1A, .bx = 8}}};
};

TEST_F(detection, asks_a_video_7_bios_for_its_memory) {
    bios_answers[0x6F00] = {.bx = 0x5637};
    bios_answers[0x6F07] = {.ax = 0x826F};
    EXPECT_EQ(detected(), std::pair(0x33, 512));
}

TEST_F(detection, reads_the_memory_of_an_ati_wonder_and_takes_later_cards_for_generic) {
    // As a little-endian word these bytes are 0x01CE, the port at which the fake card below
    // expects its index.
    put_in_rom(0x10, "\xCE\x01");
    put_in_rom(0x31, "761295520");
    put_in_rom(0x40, "31 2");
    // The two values are complements, so bit 5 alone decides between 512 and 256.
    for (const auto& [configuration, kilobytes] : {std::pair(0x20, 512), std::pair(0xDF, 256)}) {
        on_port_read = [&](std::uint16_t port) {
            // Depends on writes being logged before the read. Any other index reads as 0, which
            // would fail the 512 case.
            return port == 0x1CF && port_log.back() == fake::port_write{0x1CE, 0xBB} ? configuration : 0;
        };
        EXPECT_EQ(detected(), std::pair(0x43, kilobytes));
    }
    // Overwrites the 2 of "31 2" and leaves the rest of the signature in place.
    put_in_rom(0x43, "a");
    EXPECT_EQ(detected(), std::pair(0x03, 256));
}

TEST_F(detection, supports_neither_an_mcga_nor_a_plain_monochrome_card) {
    bios_answers[0x1A00].bx = 0x0C;
    EXPECT_FALSE(detect_display());
    // With no answers at all, the registers come back just as the caller set them.
    bios_answers.clear();
    EXPECT_FALSE(detect_display());
}

} // namespace
} // namespace graphics
