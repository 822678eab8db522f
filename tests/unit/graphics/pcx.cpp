/*
 * Checks drawing, grabbing and the colours of PCX files against bitmaps computed by the test
 * helpers. Most tests put a generated file into the fake's file table, let the kit decode it, and
 * compare the whole screen, so that a stray pixel outside the picture counts as a failure too.
 * Damaged input is made by overwriting or cutting bytes of a sound file. Colours are checked by a
 * detour: they are loaded from one file, and the header of a grab tells what the adaptor then
 * holds.
 */
#include "graphics/pcx.h"

#include "graphics/palette.h"
#include "graphics_pc.h"
#include "records/pcx_header.h"

namespace graphics {
namespace {

using namespace std::string_literals;
using pcx = graphics_pc;

constexpr unsigned cga_4 = 0, ega_320 = 2, ega_350 = 5, vga_2 = 6, vga_256 = 8;
// The coded pixels begin right after the header; its palette has three bytes to a colour.
constexpr std::size_t header_size = 128;
constexpr std::size_t palette_offset = 16;

/// A two-colour picture has the screen's first and last colour.
bitmap as_shown(bitmap pixels, int depth) {
    // On a 16-colour screen, 1 becomes 1 * 15 = 15 and 0 stays 0. Deeper pictures pass unchanged.
    // The factor comes from the chosen display type, so use_display has to come first.
    for (auto& row : pixels)
        for (auto& pixel : row)
            pixel *= depth == 1 ? (1 << display.type.depth) - 1 : 1;
    return pixels;
}

TEST_F(pcx, every_format_is_drawn_at_any_pixel_and_leaves_its_neighbours) {
    struct sample {
        unsigned display_type;
        pcx_format format;
        int width;
    };
    // A format gives bits, planes, bytes of padding and origin. The widths are mostly odd, so that
    // rows end inside a byte, and many exceed the screen, so that the decoder has to skip the rest
    // of each line and still find the next.
    for (const auto& [type, format, width] : std::initializer_list<sample>{{1, {1, 1}, 3},
                                                                           {1, {1, 1, 900, 7}, 301},
                                                                           {cga_4, {2, 1, 1}, 191},
                                                                           {cga_4, {1, 2, 0, 3}, 701},
                                                                           {cga_4, {1, 1}, 99},
                                                                           {ega_320, {1, 4, 2}, 211},
                                                                           {ega_320, {1, 4}, 1701},
                                                                           {ega_320, {1, 1}, 211},
                                                                           {ega_320, {1, 3}, 77},
                                                                           {ega_320, {4, 1, 1}, 1001},
                                                                           {vga_256, {8, 1, 1, 100}, 1777},
                                                                           {vga_256, {1, 4}, 130}}) {
        SCOPED_TRACE(testing::Message() << format.bits << 'x' << format.planes << ", width " << width << ", type "
                                        << type);
        use_display(type);
        const int depth = format.bits * format.planes;
        const bitmap under = test_bitmap(display.type.size.width, 200, display.type.depth);
        const bitmap picture = test_bitmap(width, 31, depth);
        files["A"] = pcx_file(picture, format);
        // The corners cover a start on a byte, a start inside one, a picture of 31 rows of which
        // only 10 fit on the 200 lines, and one wholly below the screen. The last must still
        // succeed and change nothing.
        for (const point corner : {point{0, 0}, point{13, 5}, point{318, 190}, point{700, 300}}) {
            fill_screen(under);
            EXPECT_TRUE(pcx_decode_to_screen("A", corner));
            EXPECT_TRUE(screen() == overlaid(under, as_shown(picture, depth), corner)) << corner.x;
        }
    }
}

// The programs read the same header before they choose a layout or describe a file, and must judge it alike: a
// damaged header is refused wherever it is read, a sound one that the kit cannot draw is described but never drawn.
TEST_F(pcx, a_header_is_damaged_sound_or_drawn_alike_wherever_it_is_read) {
    use_display(ega_320);
    const bitmap blank = screen();
    using enum records::pcx_verdict;
    // Each case gives an offset into the header, the bytes to put there and the verdict expected.
    const std::vector<std::tuple<std::size_t, std::string, records::pcx_verdict>> cases{
        {0, "\x0B", damaged},       // another manufacturer
        {2, "\x02", damaged},       // an unknown encoding
        {3, "\x03", damaged},       // three bits to a pixel
        {4, "\xF0", damaged},       // left beyond right
        {6, "\xF0", damaged},       // top beyond bottom
        {8, "\xFF\xFF", damaged},   // far wider than the stride
        {65, "\x05", damaged},      // five planes
        {66, "\x00\x00"s, damaged}, // no stride
        {3, "\x08", not_showable},  // eight bits in each of four planes
        {3, "\x02", not_showable},  // two bits in each of four planes
    };
    // Lines as long as eight bits to a pixel need.
    const std::string sound = pcx_file(test_bitmap(40, 9, 4), {1, 4, 35});
    // The stride is 5 + 35 = 40 bytes, just enough for 40 pixels of eight bits. Without the
    // padding, the cases that raise the bits to a pixel would be damaged for their stride instead
    // of being judged not showable.
    for (const auto& [offset, bytes, verdict] : cases) {
        files["A"] = std::string(sound).replace(offset, bytes.size(), bytes);
        EXPECT_FALSE(pcx_decode_to_screen("A", {})) << offset;
        records::pcx_header header;
        // Reading succeeds for a header that is sound but not showable, and the verdict can be
        // asked even after reading has failed.
        EXPECT_EQ(records::pcx_read_header("A", header), verdict != damaged) << offset;
        EXPECT_EQ(header.verdict(), verdict) << offset;
    }
    // Eight bits in three planes are described as having no palette colours, and are not drawn.
    files["RGB"] = pcx_file(test_bitmap(40, 9, 8), {8, 3});
    records::pcx_header header;
    EXPECT_TRUE(records::pcx_read_header("RGB", header));
    EXPECT_EQ(header.verdict(), not_showable);
    EXPECT_EQ(header.color_count(), 0);
    EXPECT_FALSE(pcx_decode_to_screen("RGB", {}));

    // The verdict depends on the file alone; whether the current screen has enough colours is a
    // separate check when drawing.
    files["DEEP"] = pcx_file(test_bitmap(40, 9, 8), {8, 1});
    EXPECT_FALSE(pcx_decode_to_screen("DEEP", {}));
    EXPECT_TRUE(records::pcx_read_header("DEEP", header)); // sound, though this screen has too few colours
    EXPECT_EQ(header.verdict(), showable);
    EXPECT_FALSE(pcx_decode_to_screen("MISSING", {}));
    // None of the refused files may have drawn a pixel before it was refused.
    EXPECT_TRUE(screen() == blank);

    // Some old programs write no number of planes, and mean one.
    const bitmap picture = test_bitmap(40, 9, 1);
    // The s suffix matters: without it the literal would count as empty, and replace would remove
    // the byte and shift the rest of the header.
    files["OLD"] = pcx_file(picture, {1, 1}).replace(65, 1, "\0"s);
    EXPECT_TRUE(records::pcx_read_header("OLD", header));
    EXPECT_EQ(header.verdict(), showable);
    EXPECT_TRUE(pcx_decode_to_screen("OLD", {}));
    EXPECT_TRUE(screen() == overlaid(blank, as_shown(picture, 1), {}));
}

TEST_F(pcx, a_file_cut_anywhere_or_padded_with_empty_runs_fails) {
    use_display(vga_256);
    const std::string whole = pcx_file(test_bitmap(30, 6, 8), {8, 1});
    // Every shorter length must fail, down to the empty file and up to one byte missing, so the
    // decoder may neither accept a partial header nor fill in missing pixels.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        files["A"] = whole.substr(0, length);
        EXPECT_EQ(pcx_decode_to_screen("A", {}), length == whole.size()) << length;
    }
    // 0xC0 is a run of length zero. It yields no pixels, so a decoder must give up at some point
    // instead of waiting for the first row to fill.
    files["A"] = whole.substr(0, header_size) + std::string(10'001, '\xC0');
    EXPECT_FALSE(pcx_decode_to_screen("A", {}));
}

TEST_F(pcx, a_run_may_be_split_between_two_reads) {
    use_display(vga_256);
    bitmap picture(20, std::vector<std::uint8_t>(320, 1));
    // Neighbouring pixels differ and are at least 0xC0, so each takes two bytes, a length and a
    // value. The first pixel is 1 and takes a single byte, which puts every length at an odd
    // offset in the file. A buffer of even size, filled from the file's start, therefore ends
    // between a length and its value.
    for (auto& row : picture)
        for (std::size_t x = &row == &picture[0] ? 1 : 0; x < row.size(); ++x)
            row[x] = 0xC0 + x % 61;
    files["A"] = pcx_file(picture, {8, 1});
    EXPECT_TRUE(pcx_decode_to_screen("A", {}));
    EXPECT_TRUE(cropped(screen(), {0, 0, 319, 19}) == picture);
}

TEST_F(pcx, a_grab_that_cannot_be_written_whole_leaves_no_file) {
    use_display(vga_256);
    fill_screen(test_bitmap(320, 200, 8));
    const rectangle area{1, 1, 300, 40};
    ASSERT_TRUE(pcx_encode_from_screen("G", area));
    // The size of a successful grab gives the exact limit: one byte less must fail, and the partly
    // written file must be gone afterwards.
    const std::size_t size = files["G"].size();
    for (const std::size_t room : {std::size_t{0}, size / 2, size - 1}) {
        free_disk_space = room;
        EXPECT_FALSE(pcx_encode_from_screen("H", area)) << room;
        EXPECT_FALSE(files.contains("H"));
    }
    // With enough room again, the next two grabs can fail only for their areas: one whose right
    // edge is left of its left edge, and one that ends at column 320 on a screen whose last column
    // is 319.
    free_disk_space = size;
    EXPECT_FALSE(pcx_encode_from_screen("H", {9, 0, 8, 0}));
    EXPECT_FALSE(pcx_encode_from_screen("H", {0, 0, 320, 0}));
    EXPECT_FALSE(files.contains("H"));
}

/// The colours that a grab finds after a file with the given ones was loaded.
TEST_F(pcx, colors_become_the_nearest_that_the_adaptor_has) {
    using enum pc::video_bios;
    struct sample {
        const char* name;
        pc::video_bios bios;
        unsigned display_type;
        pcx_format format;
        std::string in_file;
        std::string shown;
    };
    const std::string black_and_white = "\0\0\0\xFF\xFF\xFF"s;
    // An EGA with 64 colours has the levels 0, 0x55, 0xAA and 0xFF, so 0xC3 becomes 0xAA, being 25
    // away from it and 60 from 0xFF. The values for the VGA survive its six-bit DAC: 0xC3 is 195,
    // cut to 48, and 48 * 4 + 48 / 16 is 195 again. Two-colour palettes come back with the darker
    // colour first. For CGA colours, the first byte's high half gives the background and the
    // fourth byte selects the palette.
    const std::vector<sample> samples{
        {"true", vga, ega_350, {1, 4}, "\x10\x20\x30\xC3\x82\x41", "\x10\x20\x30\xC3\x82\x41"},
        {"of 64", ega, ega_350, {1, 4}, "\x10\x50\xF0\xC3\x92\x41", "\0\x55\xFF\xAA\xAA\x55"s},
        {"of 16", ega, ega_320, {1, 4}, "\x10\x20\xC0\xC3\x62\x10", "\0\0\xAA\xAA\x55\0"s},
        {"none", vga, ega_350, {1, 4}, "", "\0\0\0\0\0\xAA\0\xAA\0"s},
        {"none of two", vga, vga_2, {1, 1}, "", black_and_white},
        {"CGA's of two", vga, vga_2, {1, 1}, "\xF0", black_and_white},
        {"red", vga, vga_2, {1, 1}, "\0\0\0\xFF"s, "\0\0\0\xFF\0\0"s},
        {"bright first", vga, vga_2, {1, 1}, "\xFF\xFF\xFF\0\0\x41"s, "\0\0\x41\xFF\xFF\xFF"s},
        {"CGA's", cga, cga_4, {2, 1}, "\x10\0\0\x20"s, "\0\0\xAA\x55\xFF\x55\xFF\x55\x55\xFF\xFF\x55"s},
        {"CGA's on a VGA", vga, cga_4, {1, 2}, "\0\0\0\x40"s, "\0\0\0\0\xAA\xAA\xAA\0\xAA\xAA\xAA\xAA"s},
        {"none of four", cga, cga_4, {2, 1}, "", "\0\0\0\x55\xFF\xFF\xFF\x55\xFF\xFF\xFF\xFF"s},
    };
    for (const sample& s : samples) {
        bios = s.bios;
        use_display(s.display_type);
        // Only the given bytes are replaced, so the rest of the palette stays zero and an empty
        // string leaves it wholly zero.
        files["A"] = pcx_file({{0}}, s.format).replace(palette_offset, s.in_file.size(), s.in_file);
        load_pcx_palette("A");
        // An empty rectangle value is the single pixel at the corner, since edges are inclusive;
        // only the header matters here.
        ASSERT_TRUE(pcx_encode_from_screen("G", {}));
        EXPECT_EQ(files["G"].substr(palette_offset, s.shown.size()), s.shown) << s.name;
    }
}

TEST_F(pcx, a_256_color_file_without_a_palette_leaves_the_colors) {
    use_display(vga_256);
    // A value of its own, so that resetting the colours to defaults would be noticed as well.
    dac[200] = {1, 2, 3};
    const auto before = dac;
    // The 900 rows of 1 and 2 contain no runs and take 1800 bytes, more than the 769 of a palette
    // at the end of a file. What stands in the palette's place is therefore pixels, and must not
    // be taken for colours.
    files["A"] = pcx_file(bitmap(900, {1, 2}), {8, 1});
    load_pcx_palette("A");
    EXPECT_EQ(dac, before);
}

TEST_F(pcx, a_picture_whose_first_color_is_white_is_no_negative) {
    use_display(1);
    // Colour 0 is white and colour 1 black, so the pixels 0, 1, 1 must appear as 1, 0, 0; the
    // fourth column is untouched screen.
    files["A"] = pcx_file({{0, 1, 1}}, {1, 1}).replace(palette_offset, 3, "\xFF\xFF\xFF");
    EXPECT_TRUE(pcx_decode_to_screen("A", {}));
    EXPECT_EQ(cropped(screen(), {0, 0, 3, 0}), (bitmap{{1, 0, 0, 0}}));
}

} // namespace
} // namespace graphics
