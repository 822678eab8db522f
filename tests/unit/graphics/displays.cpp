/*
 * Runs the kit's display code against the fake PC: drawing and grabbing on several display types,
 * selecting banks, keeping and restoring a screen, and telling a Hercules card's mode. Each test
 * brings the fake into a known state, usually with use_display, and then lets the kit work through
 * its ports and video memory. Results come back as bitmaps, register values or whole files, so a
 * mode that shows the right pixels but leaves a register changed still fails.
 */
#include "graphics/display.h"

#include "graphics/banks.h"
#include "graphics/drawing.h"
#include "graphics/kept_screen.h"
#include "graphics/palette.h"
#include "graphics/pcx.h"
#include "graphics_pc.h"
#include "pc/video.h"

namespace graphics {
namespace {

using displays = graphics_pc;
using register_values = decltype(graphics_pc::registers);

constexpr unsigned ega_monochrome = 4, tseng = 13, paradise = 17, video7 = 21, ati = 25;

/// Those that DOSBox lacks; the scenarios have the others.
TEST_F(displays, a_picture_is_drawn_and_survives_a_grab) {
    for (const unsigned type : {ega_monochrome, 15U, 18U, 19U, 20U, video7, 22U, 23U, 24U, ati}) {
        SCOPED_TRACE(type);
        use_display(type);
        const auto [width, height] = display.type.size;
        const bitmap blank = screen();
        // Five columns narrower than the screen: drawn at column 3, it ends at column width - 3,
        // which is the inclusive right edge of the grab below.
        const bitmap picture = test_bitmap(width - 5, height - 1, display.type.depth);
        files["A"] = pcx_file(picture, {display.screen.bits, display.screen.planes});
        EXPECT_TRUE(pcx_decode_to_screen("A", {3, 1}));
        EXPECT_TRUE(pcx_encode_from_screen("G", {3, 1, std::uint16_t(width - 3), std::uint16_t(height - 1)}));
        use_display(type);
        EXPECT_TRUE(pcx_decode_to_screen("G", {}));
        EXPECT_TRUE(screen() == overlaid(blank, picture, {}));
    }
    EXPECT_FALSE(choose_display_type(26));
}

TEST_F(displays, each_chip_selects_a_bank_in_its_own_registers_and_gets_them_back) {
    struct sample {
        unsigned type;
        unsigned bank;
        register_values before;
        register_values after;
    };
    const std::vector<sample> samples{
        {paradise, 1, {{{0x3CE, 0x09}, 0x23}, {{0x3CE, 0x0F}, 5}}, {{{0x3CE, 0x09}, 0x10}, {{0x3CE, 0x0F}, 0}}},
        {tseng, 5, {{{0x3CD, 0}, 0x4A}}, {{{0x3CD, 0}, 0x6D}}},
        {video7,
         6,
         {{{0x3C4, 0xF9}, 1}, {{0x3C2, 0}, 0xC3}, {{0x3C4, 0xF6}, 0xC0}},
         {{{0x3C4, 0xF9}, 0}, {{0x3C2, 0}, 0xE3}, {{0x3C4, 0xF6}, 0xC5}, {{0x3C4, 0x06}, 0xAE}}},
        {ati, 3, {{{0x1CE, 0xB2}, 0xE9}}, {{{0x1CE, 0xB2}, 0xE7}}},
    };
    for (const sample& s : samples) {
        SCOPED_TRACE(s.type);
        use_display(s.type);
        // Assigned after use_display, which clears the registers. The old values carry bits beside
        // the bank that must survive: for bank 5 the Tseng register goes from 0x4A to 0x6D, with 5
        // in both lower groups of three bits and the top two bits unchanged.
        registers = s.before;
        {
            const screen_access access;
            select_bank(s.bank);
            EXPECT_THAT(registers, testing::IsSupersetOf(s.after));
            // Selecting the bank that is already selected must not touch a port.
            port_log.clear();
            select_bank(s.bank);
            EXPECT_THAT(port_log, testing::IsEmpty());
        }
        // Leaving the scope destroys the screen_access, which puts the old values back. A superset
        // is enough, because the fake adds a zero entry for a register when it is first used.
        EXPECT_THAT(registers, testing::IsSupersetOf(s.before));
    }
}

TEST_F(displays, a_kept_screen_comes_back_with_its_palette_and_registers) {
    const register_values upset{{{0x3CE, 1}, 0x0F}, {{0x3CE, 3}, 0x1B}, {{0x3CE, 5}, 0x0A}, {{0x3C4, 2}, 0x06}};
    for (const bool in_ems : {true, false}) {
        // The monochrome mode has more planes than its pictures use.
        use_display(5);
        const bitmap pixels = test_bitmap(640, 350, 4);
        fill_screen(pixels);
        ASSERT_TRUE(choose_display_type(ega_monochrome));
        enter_graphics_mode();
        registers = upset;
        palette_registers[3] = 0x31;
        dac[0] = dac[0xF0] = {9, 8, 7};
        const auto colors = std::pair(palette_registers, dac);

        kept_screen kept;
        ASSERT_TRUE(in_ems ? kept.keep_in_ems() : kept.keep_in_file("T"));
        // Blanks the video memory and clears the registers, so that what is found after restore()
        // can only come from the kept copy.
        use_display(5);
        std::tie(palette_registers, dac) = decltype(colors){};
        EXPECT_TRUE(kept.restore());
        kept.release();
        EXPECT_FALSE(kept.restore());

        EXPECT_EQ(pc::video_mode(), 0x0F);
        EXPECT_THAT(registers, testing::IsSupersetOf(upset));
        EXPECT_EQ(std::pair(palette_registers, dac), colors);
        // Only the type is chosen, since use_display would blank the memory. With type 5, screen()
        // reads all four planes, including those that the monochrome pictures leave out.
        ASSERT_TRUE(choose_display_type(5));
        EXPECT_TRUE(screen() == pixels);
    }
}

TEST_F(displays, an_ega_loses_the_colors_of_a_picture_when_its_screen_comes_back) {
    bios = pc::video_bios::ega;
    use_display(2);
    ASSERT_TRUE(pcx_encode_from_screen("BEFORE", {}));
    kept_screen kept;
    ASSERT_TRUE(kept.keep_in_file("T"));
    // The three bytes at offset 16 are the header's first colour. A grab writes the adaptor's
    // colours there, so comparing the two grabs whole also compares the colours.
    files["A"] = pcx_file({{0}}, {1, 4}).replace(16, 3, "\xFF\xFF\xFF");
    load_pcx_palette("A");
    ASSERT_TRUE(kept.restore() && pcx_encode_from_screen("AFTER", {}));
    EXPECT_EQ(files["AFTER"], files["BEFORE"]);
}

TEST_F(displays, the_light_pen_tells_the_mode_of_a_hercules_card_with_unreadable_timing) {
    for (const auto& [count, graphics] : {std::pair{0x07, false}, std::pair{0x0F, true}}) {
        registers[{0x3B4, 0x10}] = count;
        EXPECT_EQ(hercules_shows_graphics(), graphics);
    }
}

} // namespace
} // namespace graphics
