/*
 * Checks pictures held in EMS through their life: creation, loading from a PCX file, rescaling
 * from another picture, and showing a part on the screen. The expected pixels are computed here
 * from the source bitmap, independently of the kit's pages. The later tests take away memory or
 * mapping and check that a call fails without harm to other pictures or to the page frame. The
 * fixture's destructor adds a check that each picture gives back its EMS.
 */
#include "graphics/picture.h"

#include "graphics_pc.h"

namespace graphics {
namespace {

using pictures = graphics_pc;

constexpr unsigned cga_4 = 0, ega_16 = 2, vga_256 = 8;

TEST_F(pictures, any_size_is_loaded_rescaled_and_shown_from_any_pixel) {
    struct sample {
        unsigned display_type;
        extent from;
        extent to;
        pcx_format format = {}; ///< the screen's own when it has no bits
    };
    for (const auto& [type, from, to, format] :
         std::initializer_list<sample>{{ega_16, {333, 40}, {666, 80}},
                                       {ega_16, {501, 4}, {64128, 8}},
                                       {ega_16, {40000, 9}, {625, 4}},
                                       {ega_16, {641, 30}, {1280, 70}},
                                       {ega_16, {611, 20}, {1222, 40}, {4, 1}},
                                       {cga_4, {1301, 50}, {650, 25}},
                                       {cga_4, {701, 30}, {350, 15}, {1, 2, 1, 3}},
                                       {vga_256, {20000, 5}, {40000, 10}},
                                       {vga_256, {41000, 8}, {320, 4}},
                                       {vga_256, {301, 9}, {602, 18}, {1, 4}}}) {
        SCOPED_TRACE(testing::Message() << from.width << " to " << to.width);
        use_display(type);
        const pcx_format in_file = format.bits != 0 ? format : pcx_format{display.screen.bits, display.screen.planes};
        const bitmap pixels = test_bitmap(from.width, from.height, in_file.bits * in_file.planes);
        files["A"] = pcx_file(pixels, in_file);
        picture original;
        picture zoomed;
        ASSERT_TRUE(original.create(from, picture_colors::as_screen) && original.load_pcx("A"));
        ASSERT_TRUE(zoomed.create(to, picture_colors::as_screen) && zoomed.rescale_from(original));

        // The horizontal step is a fixed-point number with 16 fractional bits, rounded down. From
        // 333 to 666 columns it is 0x8000, so column 5 shows source column 5 * 0x8000 >> 16 = 2.
        // The unsigned factor is needed: 41000 * 0x10000 does not fit a signed 32-bit number.
        const unsigned step = from.width * 0x10000U / to.width;
        // The left edge, a place near the middle, and the last position at which the 301 columns
        // of the window still lie within the picture.
        for (const int left : {0, std::max(to.width / 2 - 157, 0), to.width - 301}) {
            // Showing starts at the picture's row 1 and the screen's row 2, so a picture of 80
            // rows fills rows 2 to 80 and leaves the rest of the area alone.
            ASSERT_TRUE(zoomed.show({std::uint16_t(left), 1}, {6, 2, 306, 199}));
            bitmap expected(to.height - 1);
            for (int y = 1; y < to.height; ++y)
                for (int x = left; x < left + 301; ++x)
                    expected[y - 1].push_back(pixels[y * from.height / to.height][x * step >> 16]);
            EXPECT_TRUE(cropped(screen(), {6, 2, 306, to.height}) == expected) << left;
        }
    }
}

TEST_F(pictures, two_colors_are_white_on_black_in_a_16_color_mode) {
    use_display(ega_16);
    // Colour 6 differs from both colours of the picture, so it shows which pixels were left alone.
    // The target area is larger than the picture, and the part that the picture does not fill must
    // keep it.
    fill_screen(bitmap(200, std::vector<std::uint8_t>(320, 6)));
    files["A"] = pcx_file({{1, 0, 1}}, {1, 1});
    picture two;
    ASSERT_TRUE(two.create({3, 1}, picture_colors::two) && two.load_pcx("A") && two.show({}, {1, 0, 99, 99}));
    EXPECT_EQ(cropped(screen(), {0, 0, 4, 1}), (bitmap{{6, 15, 0, 15, 6}, {6, 6, 6, 6, 6}}));
}

TEST_F(pictures, all_together_stay_within_the_limit_and_the_free_ems) {
    use_display(vga_256);
    set_ems_limit(100);
    picture first;
    picture second;
    EXPECT_TRUE(first.create({1024, 64}, picture_colors::as_screen));
    // The limit counts kilobytes in whole pages of 16 KB. The first picture takes 64 KB; 33 rows
    // round up to 48 KB and make 112, while 32 rows make 96 and fit.
    EXPECT_FALSE(second.create({1024, 33}, picture_colors::as_screen));
    EXPECT_TRUE(second.create({1024, 32}, picture_colors::as_screen));
    EXPECT_FALSE(second.create({0, 32}, picture_colors::as_screen));
    EXPECT_FALSE(second.create({65535, 65535}, picture_colors::as_screen));
    // The limit would still allow one page, so this refusal comes from the EMS driver.
    free_ems_pages = 0;
    EXPECT_FALSE(second.create({1, 1}, picture_colors::as_screen));
    // Only the first picture's block is left: by now the failed calls of create have released what
    // second held before.
    EXPECT_EQ(ems_blocks.size(), 1U);
}

TEST_F(pictures, pages_that_cannot_be_mapped_leave_the_page_frame_alone) {
    use_display(vga_256);
    files["A"] = pcx_file(test_bitmap(50, 50, 8), {8, 1});
    picture first;
    picture second;
    ASSERT_TRUE(first.create({50, 50}, picture_colors::as_screen) && second.create({9, 9}, picture_colors::as_screen));
    ems_maps = false;
    // Copies all of the fake's memory, so the comparison covers both the page frame and the
    // screen. When mapping fails, the frame still shows some other page, and writing there would
    // damage it.
    const auto before = memory;
    EXPECT_FALSE(first.load_pcx("A"));
    EXPECT_FALSE(second.rescale_from(first));
    EXPECT_FALSE(first.show({}, {0, 0, 49, 49}));
    EXPECT_TRUE(memory == before);
}

} // namespace
} // namespace graphics
