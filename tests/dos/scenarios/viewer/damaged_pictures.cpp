// Pictures that cannot be shown, by each of the ways to ask for one.

#include "fixture.h"

#include <algorithm>
#include <cctype>

namespace {

using namespace rig;

std::string in_capitals(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

struct damage {
    const char* name; ///< each with its own first letter, which picks it in the file list
    std::size_t offset;
    bytes replacement; ///< empty: the file ends there
    const char* complaint;
};

constexpr const char* header_complaint = "Error reading PCX header in file";

const damage damages[] = {
    {"CODE.PCX", 2, {0x02}, header_complaint},         // an unknown encoding
    {"DEPTH.PCX", 3, {0x03}, header_complaint},        // three bits to a pixel
    {"WIDTH.PCX", 4, {0xF0, 0x00}, header_complaint},  // left beyond right
    {"HEIGHT.PCX", 6, {0xF0, 0x00}, header_complaint}, // top below bottom
    {"BYTES.PCX", 66, {0x02, 0x00}, header_complaint}, // lines too short for the width
    {"ENDED.PCX", 4000, {}, "Error reading PCX file"}, // drawn in part
};

class damaged_picture : public viewer_scenario {
protected:
    const image picture = put_picture("GOOD.PCX", 200, 100);

    void put_damaged_pictures() {
        const bytes whole = file_bytes("GOOD.PCX");
        for (const damage& file : damages) {
            bytes damaged = whole;
            if (file.replacement.empty())
                damaged.resize(file.offset);
            else
                std::ranges::copy(file.replacement, damaged.begin() + file.offset);
            put(file.name, damaged);
        }
    }

    /// The complaint and the file's name, in a box on the text screen or over the part of the picture that was drawn.
    void expect_complaint(const damage& file) {
        const auto is_told = [&] {
            const std::string text = in_capitals(video_mode() == 3 ? screen().text() : [&] {
                std::string rows;
                for (const std::string& row : text_over_picture())
                    rows += row + '\n';
                return rows;
            }());
            return text.find(in_capitals(file.complaint)) != std::string::npos &&
                   text.find(file.name) != std::string::npos;
        };
        wait_until(is_told, std::string(file.complaint) + " for " + file.name);
        if (file.replacement.empty()) {
            EXPECT_EQ(difference(pixels().cropped(220, 190, 200, 16), picture.cropped(0, 0, 200, 16)), "");
        }
    }
};

TEST_F(damaged_picture, is_told_of_by_name_through_the_hot_key_the_file_list_and_the_command_line) {
    put_damaged_pictures();
    boot_and_install();
    for (const damage& file : damages) {
        SCOPED_TRACE(file.name);
        const text_screen before = view(file.name);
        expect_complaint(file);
        press("Esc");
        wait_for_screen(before);

        press("Alt-Q", "f");
        wait_for_idle();
        press(std::string(1, char(std::tolower(file.name[0]))));
        press("Alt-V");
        expect_complaint(file);
        if (file.replacement.empty())
            screenshot("damaged_picture_from_the_file_list");
        press("Esc");
        wait_for("good    .pcx");
        press("Esc");

        start("LVMAIN /View " + std::string(file.name));
        expect_complaint(file);
        press("Esc");
        EXPECT_EQ(wait_for_exit(), 1) << "a view that failed";
    }
}

TEST_F(damaged_picture, is_not_taken_for_a_want_of_ems) {
    put_damaged_pictures();
    boot_and_install(
        {}, in_all_layouts([](records::mode_options& layout) { layout.set_ems(records::ems_usage::required); }));
    const rig::resources held = resources();
    const damage& cut_short = damages[std::size(damages) - 1];
    const text_screen before = view(cut_short.name);
    expect_complaint(cut_short);
    press("Esc");
    wait_for_screen(before);
    EXPECT_EQ(resources(), held);
}

TEST_F(damaged_picture, that_is_sound_but_of_more_colours_than_shown_is_told_so_and_described) {
    put_picture("RGB.PCX", 64, 40, 256);
    bytes rgb = file_bytes("RGB.PCX");
    rgb[65] = 3; // eight bits in each of three planes
    put("RGB.PCX", rgb);
    boot_and_install();
    const text_screen before = view("RGB.PCX");
    wait_for("No layout for PCX file");
    EXPECT_TRUE(shows("RGB"));
    screenshot("picture_of_24_bits");
    press("Esc");
    wait_for_screen(before);
    EXPECT_THAT(capture("LVMAIN /INFO RGB.PCX").output, testing::HasSubstr("  64     40     0"));
    EXPECT_THAT(capture("LVMAIN /Set_RES RGB.PCX 640 480").output,
                testing::HasSubstr("64x40x0 image C:\\RGB.PCX set to use a 640 by 480 layout."));
}

} // namespace
