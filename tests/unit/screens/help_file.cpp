/*
 * Checks the reading of a help file: a map between two %% lines leads from chapter and paragraph
 * to a topic number, and a line with a dot and that number starts the topic. open() must come
 * before topic(), since it creates the file object and reads the map.
 */
#include "screens/help/help_file.h"

#include "fake/dos.h"

#include <gtest/gtest.h>

namespace {

class help : public testing::Test {
protected:
    bool open(const std::string& contents) {
        machine.files["HELP"] = contents;
        return file.emplace(runtime::path("HELP")).read_map();
    }

    /// The title, a bar and the text.
    std::string topic(int chapter, int paragraph) {
        if (!file->load_topic(file->find_topic(chapter, paragraph)))
            return "none";
        const screens::help_topic& found = file->topic();
        // The text lies in the fake DOS memory and is reached through its address and length.
        const auto* text = reinterpret_cast<const char*>(machine.at(found.text, found.length));
        return std::string(found.title.view()) + '|' + std::string(text, found.length);
    }

    fake::dos machine;
    std::optional<screens::help_file> file;
};

TEST_F(help, topics_are_found_through_the_map_in_any_order) {
    // The entry before the first %% does not count. Topic 7 has no section, so 3,0 gives none,
    // while 1,5 falls back on the entry for 1,0.
    ASSERT_TRUE(open("1,0:9\n%%\r\n1,0:1\r\n\r\n1,2:2\n2,1:3\n3,0:7\n%%\n"
                     ".1\r\n.! a comment\r\nOne\r\nfirst\r\n.! another\r\n\r\nlast\r\n"
                     ". +2 two\n\ntext\n.\nno topic's\n"
                     ".3\nThree\n@#% [x]"));
    EXPECT_EQ(topic(2, 1), "Three|@#% [x]\n");
    EXPECT_EQ(topic(1, 2), "|text\n");
    EXPECT_EQ(topic(3, 0), "none");
    EXPECT_EQ(topic(1, 5), "One|first\n\nlast\n");
    EXPECT_EQ(topic(2, 0), "none");
    EXPECT_EQ(topic(0, 0), "none");
    EXPECT_TRUE(machine.handles.empty());
}

TEST_F(help, long_lines_are_split_and_a_long_text_is_cut_between_lines) {
    // Lines are split after 99 characters; 29 of them with their line feeds make 2900 bytes.
    const std::string line = std::string(99, 'x') + '\n';
    ASSERT_TRUE(open("%%\n1,0:1\n%%\n.1\nLong\n" + std::string(5000, 'x')));
    std::string expected = "Long|";
    for (int count = 0; count < 29; ++count)
        expected += line;
    EXPECT_EQ(topic(1, 0), expected);
}

TEST_F(help, a_file_needs_both_ends_of_its_map) { EXPECT_FALSE(open("%%\n1,0:1\n.1\nOne\n")); }

} // namespace
