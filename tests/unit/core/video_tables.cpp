/*
 * Checks the tables of video modes and layouts that are built for an adaptor and its memory. Both
 * live in Data, where build_mode_info, build_default_layouts, match_layout_modes and sort_layouts
 * work on them in turn. Layouts are told apart by their mode numbers, so one list of numbers shows
 * both the choice and the order.
 */
#include "core/fixture.h"
#include "core/layouts.h"
#include "core/video_modes.h"

namespace core {
namespace {

using namespace records;
using testing::ElementsAre;

class video_tables : public main_program {
protected:
    // The adaptor and memory must be set first, as the tables are derived from them.
    void build_for(adaptor_code adaptor, std::uint16_t kilobytes) {
        video.adaptor = adaptor;
        video.display_memory = kilobytes;
        build_mode_info();
        build_default_layouts();
    }

    std::vector<int> layout_modes() const {
        std::vector<int> modes;
        for (const layout_record& layout : video.layouts())
            modes.push_back(layout.mode_options.video_mode);
        return modes;
    }

    video_options& video = Data.global_options.video;
};

TEST_F(video_tables, follow_the_chip_and_its_memory) {
    // Twice the memory gives the Video7 two more modes and two more layouts. An unknown chip gets
    // the plain VGA layouts, and an MDA gets none.
    const std::tuple<adaptor_code, int, int, std::vector<int>> cases[] = {
        {{adaptor_kind::vga, vga_chip::video7}, 256, 16, {0x66, 0x13, 0x62, 0x12, 0xE2, 0x11}},
        {{adaptor_kind::vga, vga_chip::video7}, 512, 18, {0x69, 0x67, 0x66, 0x13, 0x62, 0x12, 0xE2, 0x11}},
        {{adaptor_kind::vga, vga_chip::ati}, 512, 18, {0x63, 0x62, 0x61, 0x13, 0x54, 0x12, 0xD4, 0x11}},
        {{adaptor_kind::vga, vga_chip::paradise}, 256, 17, {0x5E, 0x13, 0x58, 0x12, 0x59, 0x11}},
        {{adaptor_kind::vga, vga_chip{9}}, 512, 13, {0x13, 0x12, 0x11}},
        {adaptor_kind::mda, 0, 0, {}},
    };
    for (const auto& [adaptor, kilobytes, mode_count, layouts] : cases) {
        build_for(adaptor, kilobytes);
        EXPECT_EQ(video.mode_count, mode_count);
        EXPECT_EQ(layout_modes(), layouts);
    }
}

TEST_F(video_tables, match_layouts_to_the_modes_of_lesser_hardware) {
    build_for({adaptor_kind::vga, vga_chip::paradise}, 256);
    // Only the modes are rebuilt, so the layouts still name Paradise modes that a plain VGA lacks.
    video.adaptor = adaptor_kind::vga;
    build_mode_info();
    match_layout_modes(video, oversized_layout::gets_smallest_mode);
    EXPECT_THAT(layout_modes(), ElementsAre(0x13, 0x13, 0x0D, 0x12, 0x8D, 0x11));
    EXPECT_EQ(printed(), "");
    // By default a layout without a fitting mode gets 0 and a warning, even where the call above
    // had found a substitute.
    match_layout_modes(video);
    EXPECT_THAT(layout_modes(), ElementsAre(0, 0x13, 0, 0x12, 0, 0x11));
    EXPECT_THAT(printed(), testing::StartsWith("Layouts were found with modes not supported"));
}

TEST_F(video_tables, sort_layouts_by_set_name_in_any_case_and_then_by_size) {
    build_for(adaptor_kind::ega, 0);
    // By character code Beta would come before alpha, so the order shows that case is ignored.
    video.mode_map[0].id_name = "Beta";
    video.mode_map[1].id_name = video.mode_map[4].id_name = "alpha";
    // Reversed first, so that the expected order cannot be left over from the building.
    std::ranges::reverse(video.layouts());
    sort_layouts(video);
    EXPECT_THAT(layout_modes(), ElementsAre(0x0D, 0x90, 0x8D, 0x0E, 0x8E, 0x10));
}

} // namespace
} // namespace core
