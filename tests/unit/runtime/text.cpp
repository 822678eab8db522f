/*
 * Checks text formatting, texts of fixed capacity and the joining and splitting of DOS paths. What
 * does not fit is reported through a false result, which the tests check together with the text
 * left behind.
 */
#include "runtime/fixed_text.h"
#include "runtime/path.h"

#include <gtest/gtest.h>

#include <climits>

namespace runtime {
namespace {

TEST(format, fills_placeholders_and_leaves_percent_signs_in_arguments_alone) {
    // INT_MIN is the edge case here, since its positive counterpart does not fit in an int.
    EXPECT_EQ(formatted<64>("[%4d|%-4d|%03d|%d]", 12, -5, 7, INT_MIN).view(), "[  12|-5  |007|-2147483648]");
    EXPECT_EQ(formatted<64>("%x %2X %c 100%%", 255, 10, 'A').view(), "ff  A A 100%");
    EXPECT_EQ(formatted<64>("%-6s|%s", "%s%d", fixed_text<8>("tail")).view(), "%s%d  |tail");
}

TEST(fixed_text, cuts_what_does_not_fit_and_says_so) {
    // Six bytes hold five characters and the closing zero.
    fixed_text<6> text;
    EXPECT_TRUE(text.assign("abc") && text.append("de"));
    EXPECT_FALSE(text.append('f'));
    EXPECT_EQ(text.view(), "abcde");

    // The source is part of the text itself, so the copy must cope with the overlap.
    text.assign(text.view().substr(2));
    // After "cde" there is room for two of the three digits.
    EXPECT_FALSE(text.append_format("%d", 123));
    EXPECT_STREQ(text.c_str(), "cde12");
}

TEST(path, is_joined_and_taken_apart_at_every_kind_of_separator) {
    // A dot in the directory gives no extension, and no second separator follows a backslash or a
    // colon.
    const struct {
        std::string_view directory, name, joined, extension;
    } cases[] = {
        {"C:\\A.B", "CAT", "C:\\A.B\\CAT", ""},
        {"C:\\", "CAT.PCX", "C:\\CAT.PCX", "PCX"},
        {"D:", "CAT.", "D:CAT.", ""},
        {"", "CAT.PC", "CAT.PC", "PC"},
    };
    for (const auto& expected : cases) {
        path joined;
        ASSERT_TRUE(join_path(joined, expected.directory, expected.name));
        EXPECT_EQ(joined.view(), expected.joined);
        EXPECT_EQ(file_name_of(joined), expected.name);
        EXPECT_EQ(extension_of(joined), expected.extension);
    }
    path too_long;
    // 120 letters, a backslash and 7 characters make 128, one more than a 127-character path.
    EXPECT_FALSE(join_path(too_long, std::string(120, 'D'), "CAT.PCX"));
}

TEST(path, a_typed_name_with_a_drive_or_from_a_root_is_not_put_inside_the_directory_shown) {
    // A name that starts at the root still takes its drive from the directory shown.
    const struct {
        std::string_view name, placed;
    } cases[] = {
        {"Y.CFG", "C:\\LV\\Y.CFG"}, {"SUB\\Y.CFG", "C:\\LV\\SUB\\Y.CFG"},
        {"C:\\Y.CFG", "C:\\Y.CFG"}, {"B:\\X.CFG", "B:\\X.CFG"},
        {"B:X.CFG", "B:X.CFG"},     {"\\Y.CFG", "C:\\Y.CFG"},
    };
    for (const auto& expected : cases) {
        path placed;
        ASSERT_TRUE(place_name(placed, "C:\\LV", expected.name));
        EXPECT_EQ(placed.view(), expected.placed) << expected.name;
    }
    path too_long;
    EXPECT_FALSE(place_name(too_long, "C:\\LV", std::string(130, 'D')));
}

} // namespace
} // namespace runtime
