// The graphics kit on DOSBox's adaptors, driven by the guest program KIT.

#include "rig/scenario.h"

#include <random>

namespace {

using namespace rig;

// One video mode under test. `type` is the number given to KIT's "mode"; the size and the colour
// count must be what that mode really has, since the expected pictures are built from them.
struct display {
    rig::adaptor adaptor;
    int type;
    int width;
    int height;
    int colours;
};

std::ostream& operator<<(std::ostream& out, const display& shown) { return out << shown.adaptor << "_" << shown.type; }

// Puts a space before each word, so kit("mode", 9) gives "KIT mode 9". An empty word only leaves a
// second space, which lets a script drop an optional part.
template <typename... parts> std::string kit(const parts&... words) {
    std::ostringstream line;
    ((line << "KIT"), ..., (line << ' ' << words));
    return line.str();
}

/// Colours that the display can show exactly, and not its standard ones where it has a choice. The first is black.
std::vector<colour> palette_for(const display& shown) {
    if (shown.colours == 2)
        return {black, white};
    if (shown.colours == 4)
        return {black, standard_colour(10), standard_colour(12), standard_colour(14)};
    std::vector<colour> colours;
    // Each formula gives a different colour for every i in its range. With 256 colours, i = 200
    // gives red 0, green 36 and blue 3 * 60 + 2 * 20 = 220. The 200-line EGA modes have only the
    // standard sixteen, which i * 7 % 16 shuffles without repeats: 0, 7, 14, 5 and so on. The
    // 350-line one has four levels for each primary, 85 apart.
    for (int i = 0; i < shown.colours; ++i) {
        const auto level = [](int value) { return std::uint8_t(value); };
        if (shown.adaptor != adaptor::ega)
            colours.push_back({level(i % 8 * 36), level(i / 8 % 8 * 36), level(i / 64 * 60 + i % 3 * 20)});
        else if (shown.height == 200)
            colours.push_back(standard_colour(i * 7 % 16));
        else
            colours.push_back({level(i % 4 * 85), level(i / 4 * 85), level(i % 3 * 85)});
    }
    return colours;
}

/// Noise between bands of one colour, so that a file has long runs, short ones and none.
image test_picture(int width, int height, const std::vector<colour>& colours) {
    // Seeded with the width, so two pictures of equal width get the same noise; the printing test
    // below needs that.
    std::minstd_rand random(width);
    // Where (x + y) / 90 is odd, the colour depends on the row alone: at y = 5, x from 85 to 174
    // is one run of 90 pixels. Elsewhere every pixel is drawn afresh.
    return {width, height, [&](int x, int y) { return colours[((x + y) / 90 % 2 ? y : random()) % colours.size()]; }};
}

class kit_on : public scenario_for<display> {
protected:
    // The three members are initialised in this order, and the later two read `shown`.
    const display shown = GetParam();
    const std::vector<colour> colours = palette_for(shown);
    const image blank{shown.width, shown.height};

    void SetUp() override { boot({.adaptor = shown.adaptor, .cycles = 100'000}); }

    // Writes the test picture into the guest's directory as a PCX file and returns it for building
    // the expected screen. The layout follows the colour count: one byte per pixel for 256, packed
    // pixels for 4.
    image put_picture(std::string_view name, int width, int height) {
        const image picture = test_picture(width, height, colours);
        const char* format = shown.colours == 256 ? "-8bit" : shown.colours == 4 ? "-packed" : "-quiet";
        put(name, to_pcx(picture, {format}, colours));
        return picture;
    }

    /// Checks the screen at the script's next "key", and lets it go on.
    void expect_screen(const image& expected) {
        // Filled again at each try, so that a timeout reports how the last screen seen differed.
        std::string unlike;
        const auto is_shown = [&] {
            const image seen = pixels();
            // In the two-colour modes only lit and unlit count, not the tint in which the adaptor
            // shows them.
            unlike = difference(shown.colours == 2 ? seen.in_black_and_white() : seen, expected);
            return unlike.empty();
        };
        wait_for_idle();
        EXPECT_NO_THROW(wait_until(is_shown, "the picture")) << unlike;
        // Pressed even after a mismatch, so that the script reaches its next "key" and the test
        // does not hang on it.
        press("Space");
    }
};

TEST_P(kit_on, draws_at_any_pixel_clips_and_grabs) {
    const image under = put_picture("A", shown.width, shown.height);
    // Too tall by design: drawn at 13, 7 it runs 16 rows past the bottom, and at 205, 3 it also
    // runs 104 columns past the right edge, so both kinds of clipping are met.
    const image over = put_picture("B", shown.width - 101, shown.height + 9);
    start(
        kit("mode", shown.type, "colors A draw A 0 0 upset draw B 13 7 key draw B 205 3 key grab G 5 3 301 190 leave"));
    const image first = under.overlaid(over, 13, 7);
    expect_screen(first);
    // Laid over the first result, since the script does not clear the screen between the two.
    const image second = first.overlaid(over, 205, 3);
    expect_screen(second);
    EXPECT_EQ(wait_for_exit(), 0);
    // The grab's corners are inclusive: 301 - 5 + 1 = 297 columns and 190 - 3 + 1 = 188 rows.
    EXPECT_EQ(difference(from_pcx(file_bytes("G")), second.cropped(5, 3, 297, 188), 3), "");
}

TEST_P(kit_on, pans_and_zooms_a_picture_in_ems) {
    // Wider than the widest mode in the list, so no screen can hold all of it.
    const image picture = put_picture("A", 901, 403);
    const rig::resources before = resources();
    start(kit("mode", shown.type, "colors A load 901 403 A show 14 9 3 1 317 198 key zoom 1802 806 clear",
              "show 1499 650 9 0 319 199 key leave"));
    // "show" takes the corner in the picture, then the screen window with both corners inclusive:
    // 3 to 317 is 315 columns, and 1 to 198 is 198 rows.
    expect_screen(blank.overlaid(picture.cropped(14, 9, 315, 198), 3, 1));
    // The window has room for 311 by 200, but from 1499, 650 the doubled picture has only 1802 -
    // 1499 = 303 columns and 806 - 650 = 156 rows left. The rest stays blank because the script
    // clears first.
    expect_screen(blank.overlaid(picture.resized(1802, 806).cropped(1499, 650, 303, 156), 9, 0));
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_EQ(resources(), before);
}

TEST_P(kit_on, brings_a_kept_screen_back_from_ems_and_from_a_file) {
    const image picture = put_picture("A", shown.width, shown.height);
    // An EGA's palette cannot be read, so its screen comes back in the standard colours.
    const char* own_colours = shown.adaptor == adaptor::ega ? "colors A" : "";
    // Each "restore" comes after a "leave", so the picture has to come from what was kept and not
    // from video memory still in place. The first "key" shows the copy in EMS, the second the one
    // in file T.
    start(kit("mode", shown.type, "colors A draw A 0 0 upset keep leave restore", own_colours,
              "key file T leave restore", own_colours, "key leave"));
    expect_screen(picture);
    expect_screen(picture);
    EXPECT_EQ(wait_for_exit(), 0);
}

TEST_P(kit_on, writes_text_and_inverts_pixels_so_that_a_second_time_undoes_it) {
    const image picture = put_picture("A", shown.width, shown.height);
    start(kit("mode", shown.type, "colors A upset text 21 5 8 1 0 _ xor 3 150 11 170 key",
              "draw A 0 0 text 315 195 8 3 1 H text 315 195 8 3 1 H key"));
    const image underscore(8, 1, colours[1]);
    // The underscore fills only the last row of its eight-row cell, 5 + 7 = 12. Inverting turns
    // colour 0 into the highest one, over 11 - 3 + 1 = 9 columns and 170 - 150 + 1 = 21 rows.
    expect_screen(blank.overlaid(underscore, 21, 12).overlaid({9, 21, colours.back()}, 3, 150));
    // The H is written twice at one place with its last number 1, where the underscore had 0, and
    // the second writing takes the first away. At 315, 195 it also crosses the corner of a 320 by
    // 200 screen.
    expect_screen(picture);
    EXPECT_EQ(wait_for_exit(), 0);
}

// Type 0 comes up on three adaptors, and palette_for gives them all the same four colours.
RUN_ON_ADAPTORS(kit_on, display{adaptor::hercules, 9, 720, 348, 2}, display{adaptor::cga, 0, 320, 200, 4},
                display{adaptor::cga, 1, 640, 200, 2}, display{adaptor::ega, 0, 320, 200, 4},
                display{adaptor::ega, 2, 320, 200, 16}, display{adaptor::ega, 3, 640, 200, 16},
                display{adaptor::ega, 5, 640, 350, 16}, display{adaptor::vga, 0, 320, 200, 4},
                display{adaptor::vga, 6, 640, 480, 2}, display{adaptor::vga, 7, 640, 480, 16},
                display{adaptor::vga, 8, 320, 200, 256}, display{adaptor::tseng, 10, 800, 600, 16},
                display{adaptor::tseng, 11, 640, 350, 256}, display{adaptor::tseng, 12, 640, 480, 256},
                display{adaptor::tseng, 13, 800, 600, 256}, display{adaptor::paradise, 14, 800, 600, 16},
                display{adaptor::paradise, 16, 640, 400, 256}, display{adaptor::paradise, 17, 640, 480, 256});

using graphics_kit = scenario;

TEST_F(graphics_kit, packed_pixels_are_split_into_planes_and_shrunk) {
    const display shown{adaptor::vga, 7, 640, 480, 16};
    const std::vector<colour> colours = palette_for(shown);
    const image picture = test_picture(1002, 100, colours);
    put("A", to_pcx(picture, {"-packed"}, colours));
    boot();
    start(kit("mode 7 colors A load 1002 100 A zoom 501 50 show 0 0 0 0 639 479 key"));
    // Halving keeps the even columns and rows and mixes nothing. A width of 501 is 62 whole bytes
    // of a plane and 5 pixels more, so the last byte of each row is only partly used.
    wait_for_picture({501, 50, [&](int x, int y) { return picture.at(2 * x, 2 * y); }});
}

TEST_F(graphics_kit, colours_turn_grey_and_give_way_to_white_on_black) {
    const colour green{0, 200, 0};
    const image two = test_picture(64, 48, {black, white});
    put("A", to_pcx({64, 48, green}, {"-planes=4"}, {black, green}));
    put("B", to_pcx(two));
    boot();
    // No "colors B" here: after the greyed palette, "standard" alone has to bring white back for
    // B.
    start(kit("mode 7 colors A draw A 0 0 grey key standard draw B 0 0 key"));
    wait_for_picture({64, 48, colour{116, 116, 116}});
    press("Space");
    wait_for_picture(two);
}

TEST_F(graphics_kit, a_screen_prints_like_a_file_of_its_negative) {
    put("A", to_pcx(test_picture(640, 200, {black, white})));
    // Same width, hence the same noise, but with the two colours swapped: an exact negative of A.
    put("B", to_pcx(test_picture(640, 200, {white, black})));
    boot({.cycles = 100'000});
    printer paper(*this);
    ASSERT_EQ(run(kit("mode 1 draw A 0 0 prtsc 1 1 1 leave")), 0);
    const bytes from_screen = paper.output();
    // Dropped, so that the second printout is compared alone.
    paper.discard_output();
    ASSERT_EQ(run(kit("print B 1 1 1")), 0);
    // Guards against two printouts that agree only because both are empty or cut short.
    EXPECT_GT(from_screen.size(), 480U * 150 / 8);
    EXPECT_EQ(paper.output(), from_screen);
}

// Long runs of the widest lines, whose end the decoder meets in the middle of a block.
TEST_F(graphics_kit, a_file_cut_short_shows_its_whole_rows_and_fails) {
    const display shown{adaptor::tseng, 13, 800, 600, 256};
    const std::vector<colour> colours = palette_for(shown);
    const image picture = test_picture(shown.width, shown.height, colours);
    const bytes whole = to_pcx(picture, {"-8bit"}, colours);
    // Each row is coded on its own, so a file of the first rows begins like the whole one.
    const int rows = 333;
    const image top = picture.cropped(0, 0, shown.width, rows);
    constexpr std::size_t trailing_palette_size = 1 + 3 * 256;
    // Takes off the 256-colour palette that ends a PCX file, a marker byte and 256 times 3 bytes,
    // leaving the length of the header and the first 333 rows. Cut there, A ends just after a
    // whole row while its header still promises 600.
    const std::size_t cut = to_pcx(top, {"-8bit"}, colours).size() - trailing_palette_size;
    put("W", whole);
    put("A", bytes(whole.begin(), whole.begin() + std::ptrdiff_t(cut)));
    boot({.adaptor = shown.adaptor, .cycles = 100'000});
    // A has lost its palette with its tail, so the colours come from the whole file W. "fails"
    // stands before the draw that must fail, and the script then still ends with 0.
    start(kit("mode", shown.type, "colors W fails draw A 0 0 key leave"));
    wait_for_picture(image(shown.width, shown.height).overlaid(top, 0, 0));
    press("Space");
    EXPECT_EQ(wait_for_exit(), 0);
}

TEST_F(graphics_kit, a_hercules_card_tells_whether_it_shows_graphics) {
    boot({.adaptor = adaptor::hercules});
    EXPECT_EQ(run(kit("hercules")), 1);
    EXPECT_EQ(run(kit("mode 9 hercules leave hercules")), 4);
}

} // namespace
