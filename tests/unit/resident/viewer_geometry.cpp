#include "records/settings.h"
#include "resident/viewer/framing.h"
#include "resident/viewer/layouts.h"
#include "resident/viewer/printing.h"
#include "resident/viewer/selection.h"

#include <gtest/gtest.h>

namespace {

using namespace resident::viewer;
using records::justification;
using records::print_scale;

constexpr extent vga_screen{640, 480};
constexpr records::word_rect whole_viewport{{0, records::whole_screen}, {records::whole_screen, 0}};

struct layout_choice : testing::Test {
    records::video_options& video = Data.global_options.video;

    layout_choice() {
        Data = {};
        video.mode_info[video.mode_count++].video_mode = 0x12;
    }

    void add(std::uint16_t width, std::uint16_t height, std::uint8_t bits, const char* set = "", int mode = 0x12) {
        records::layout_record& layout = video.mode_map[video.mode_map_count++];
        layout.match = {width, height, bits, 0};
        layout.mode_options.video_mode = mode;
        layout.id_name.assign(set);
    }

    int index_of(const records::layout_record* layout) const { return layout ? layout - video.mode_map.data() : -1; }
};

TEST_F(layout_choice, takes_the_smallest_that_holds_the_resolution_or_else_the_largest) {
    add(640, 480, 8);
    add(640, 480, 4);
    add(640, 350, 4);
    add(320, 200, 4, "", 0);
    add(640, 480, 1);
    const struct {
        int hres, vres, bits, expected;
    } cases[] = {{320, 200, 4, 2}, {640, 350, 4, 2}, {640, 351, 4, 1}, {800, 600, 4, 1},
                 {800, 600, 8, 0}, {800, 600, 1, 4}, {320, 200, 2, -1}};
    for (const auto& [hres, vres, bits, expected] : cases)
        EXPECT_EQ(index_of(find_layout(hres, vres, bits)), expected) << hres << 'x' << vres << 'x' << bits;
}

TEST_F(layout_choice, uses_a_named_set_only_when_it_is_asked_for) {
    add(640, 480, 4);
    add(640, 350, 4, "SHELL");
    EXPECT_EQ(index_of(find_layout(640, 350, 4)), 0);
    Data.view_layout = "shell";
    EXPECT_EQ(index_of(find_layout(640, 350, 4)), 1);
    EXPECT_EQ(index_of(find_layout(640, 480, 4)), 0);
    EXPECT_EQ(index_of(find_layout(800, 600, 4)), 1);
}

TEST_F(layout_choice, steps_over_what_cannot_show_the_picture_and_stops_at_the_ends) {
    add(800, 600, 4);
    add(640, 480, 4, "", 0x58);
    add(640, 480, 1);
    add(640, 480, 4, "OTHER");
    add(320, 200, 4);
    EXPECT_EQ(index_of(neighbor_layout(video.mode_map[0], 1)), 4);
    EXPECT_EQ(index_of(neighbor_layout(video.mode_map[4], -1)), 0);
    EXPECT_EQ(neighbor_layout(video.mode_map[0], -1), nullptr);
    EXPECT_EQ(neighbor_layout(video.mode_map[4], 1), nullptr);
}

TEST(placement, justifies_a_small_picture_and_gives_a_large_one_the_viewport) {
    const struct {
        records::word_rect viewport;
        runtime::flags<justification> justify;
        extent picture;
        area expected;
    } cases[] = {
        {whole_viewport, {}, {320, 200}, {{{160, 479}, {140, 339}}}},
        {whole_viewport, {justification::right, justification::lower}, {320, 200}, {{{320, 639}, {280, 479}}}},
        {whole_viewport, {justification::left, justification::right}, {320, 200}, {{{0, 319}, {140, 339}}}},
        {{{16384, 16383}, {32767, 0}}, {}, {1000, 1000}, {{{320, 639}, {0, 239}}}},
        {{{32767, 0}, {32767, 16384}}, {}, {10, 10}, {{{639, 639}, {240, 240}}}},
    };
    for (const auto& [viewport, justify, picture, expected] : cases)
        EXPECT_EQ(place_picture({.viewport = viewport, .justify = justify}, vga_screen, picture), expected);
}

TEST(placement, stores_the_whole_screen_as_the_whole_viewport) {
    EXPECT_EQ(viewport_of({{{0, 639}, {0, 479}}}, vga_screen), whole_viewport);
}

TEST(zoom, halving_drops_the_odd_pixel_and_takes_the_pan_along) {
    framing shown{{641, 480}, {101, 50}};
    ASSERT_TRUE(shown.zoom(zoom_step::out));
    ASSERT_TRUE(shown.zoom(zoom_step::in));
    EXPECT_EQ(shown.visible_size, (extent{640, 480}));
    EXPECT_EQ(shown.pan, (position{100, 50}));
    EXPECT_EQ(shown.zoom_level, 0);
}

TEST(zoom, ends_after_seven_steps_or_when_the_size_runs_out) {
    const struct {
        extent size;
        zoom_step step;
        int last_level;
    } cases[] = {{{4000, 4000}, zoom_step::out, 7},
                 {{640, 16}, zoom_step::out, 2},
                 {{8, 8}, zoom_step::in, -7},
                 {{16384, 4}, zoom_step::in, -1}};
    for (const auto& [size, step, last_level] : cases) {
        framing shown{size};
        while (shown.zoom(step)) {
        }
        EXPECT_EQ(shown.zoom_level, last_level);
    }
}

TEST(pan, stays_within_the_picture) {
    framing shown{{1000, 100}, {900, 30}};
    shown.clamp_pan({{{0, 639}, {0, 479}}});
    EXPECT_EQ(shown.pan, (position{360, 0}));
}

TEST(selection, moves_as_far_as_there_is_room) {
    const struct {
        select_mode how;
        interval side;
        int distance;
        interval expected;
    } cases[] = {
        {select_mode::move, {3, 12}, -8, {0, 9}},
        {select_mode::move, {0, 9}, -8, {0, 9}},
        {select_mode::move_text, {0, 99}, 1024, {540, 639}},
        {select_mode::resize, {10, 639}, 8, {10, 639}},
        {select_mode::resize, {10, 14}, -8, {10, 10}},
        {select_mode::resize, {10, 10}, -8, {10, 10}},
    };
    for (const auto& [how, side, distance, expected] : cases) {
        interval moved = side;
        EXPECT_EQ(nudge(moved, distance, 640, how), expected != side);
        EXPECT_EQ(moved, expected);
    }
}

TEST(print_scale, is_the_largest_that_fits_unless_it_is_fixed) {
    records::printer_options printer{.print_width = 2400,
                                     .print_height = 3150,
                                     .print_scale = print_scale::three_quarters,
                                     .scale_mode = records::scale_mode::best_fit};
    EXPECT_EQ(scale_for(printer, {1000, 1500}), print_scale::doubled);
    EXPECT_EQ(scale_for(printer, {2000, 2000}), print_scale::full);
    EXPECT_EQ(scale_for(printer, {4801, 3000}), print_scale::half);
    EXPECT_EQ(scale_for(printer, {5000, 700}), print_scale::quarter);
    printer.scale_mode = records::scale_mode::fixed;
    EXPECT_EQ(scale_for(printer, {1000, 1500}), print_scale::three_quarters);
}

} // namespace
