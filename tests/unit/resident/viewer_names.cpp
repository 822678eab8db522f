/*
 * Checks how the viewer turns a typed name into a file and how it steps through files that list
 * names, using a fake DOS whose files are entries in a map. The fixture answers two DOS functions
 * itself and resets the global Data, from which the lookup takes its suffixes and directories.
 * walk() starts a list with begin() and then calls next_name(), which leaves the name in
 * Data.view_file; a name ending in .LVL goes back into begin() and replaces the list being read.
 */
#include "fake/dos.h"
#include "resident/viewer/name_lists.h"
#include "resident/viewer/picture_files.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

using namespace resident::viewer;
using records::suffix_kind;
using testing::ElementsAre;
using testing::IsEmpty;

struct viewer_names : testing::Test {
    fake::dos dos;
    std::string true_name_prefix;
    list_file_walk list;

    viewer_names() {
        constexpr std::uint8_t get_device_information = 0x44;
        constexpr std::uint8_t get_true_name = 0x60;
        // With DX zero the device bit is clear, so a handle counts as a disk file.
        dos.functions[get_device_information] = [](pc::registers& call) { call.dx = 0; };
        dos.functions[get_true_name] = [this](pc::registers& call) {
            // The prefix is read at call time, so a test can still change it; while it is empty, a
            // name comes back as given.
            const std::string name = true_name_prefix + dos.name_at(call.ds, call.si);
            std::memcpy(dos.at(pc::far_at(call.es, call.di), name.size() + 1), name.c_str(), name.size() + 1);
        };
        Data = {};
        Data.suffix = {{{suffix_kind::picture, {'P', 'C', 'X'}},
                        {suffix_kind::name_list, {'L', 'V', 'L'}},
                        {suffix_kind::text_screen, {'T'}}}};
        Data.suffix_count = 3;
    }

    /// The first few names that are no lists, as the viewer would come upon them.
    std::vector<std::string> walk(const char* first_list) {
        std::vector<std::string> names;
        list.begin(first_list);
        // The limit of 100 turns ends the loop even if a circle of lists goes unnoticed.
        for (int turn = 0; turn < 100 && list.next_name(); ++turn) {
            if (Data.view_file.view().ends_with(".LVL"))
                list.begin(Data.view_file.c_str());
            else
                names.emplace_back(Data.view_file.view());
        }
        return names;
    }
};

TEST_F(viewer_names, are_looked_up_by_directory_and_then_by_suffix) {
    for (const char* name : {"C:\\PICS\\CAT.LVL", "D:CAT.PCX", "D:DOG.JPG", "D:DOG.T", "\\ROOT.PCX", "..\\UP.PCX"})
        dos.files[name] = "";
    Data.image_path = "C:\\PICS;D:;";
    // CAT gives the list in C:\PICS although PCX comes first among the suffixes, because
    // directories take precedence. DOG.JPG counts as a picture though JPG is not in the table, and
    // A:CAT, which is not found, comes back unchanged.
    const struct {
        runtime::path name;
        file_kind kind;
        std::string_view full_name;
    } cases[] = {
        {"CAT", suffix_kind::name_list, "C:\\PICS\\CAT.LVL"}, {"cat.lvl", suffix_kind::name_list, "C:\\PICS\\cat.lvl"},
        {"CAT.PCX", suffix_kind::picture, "D:CAT.PCX"},       {"DOG", suffix_kind::text_screen, "D:DOG.T"},
        {"DOG.JPG", suffix_kind::picture, "D:DOG.JPG"},       {"ROOT", suffix_kind::picture, "\\ROOT.PCX"},
        {"..\\UP", suffix_kind::picture, "..\\UP.PCX"},       {"A:CAT", std::nullopt, "A:CAT"},
    };
    for (const auto& [name, kind, full_name] : cases) {
        runtime::path found;
        EXPECT_EQ(find_picture_file(name, found), kind) << name.view();
        EXPECT_EQ(found.view(), full_name);
    }
    EXPECT_THAT(dos.handles, IsEmpty());
}

TEST_F(viewer_names, that_do_not_fit_behind_a_directory_are_not_cut_short) {
    // 123 letters and \C.P make 127 characters. The full name for C.PCX takes 129, and cut to 127
    // it would match that existing file.
    const std::string directory(123, 'D');
    dos.files[directory + "\\CAT"] = dos.files[directory + "\\C.P"] = "";
    Data.image_path.assign(directory);
    runtime::path found;
    for (const runtime::path& name : {runtime::path("C.PCX"), runtime::path("CAT")})
        EXPECT_EQ(find_picture_file(name, found), std::nullopt);
}

TEST_F(viewer_names, in_a_list_end_at_a_blank_and_the_list_at_an_empty_line) {
    // A blank and the byte E1h each end a name, and FOUR lies behind the empty line.
    dos.files["A.LVL"] = "ONE.PCX\r\nTWO and more\nTHREE\xE1\r\n\r\nFOUR\r\n";
    // A line that starts with a blank holds an empty name, so it ends the list too.
    dos.files["B.LVL"] = "ONE\r\n TWO\r\n";
    dos.files["C.LVL"] = "ONE\r\nTWO";
    EXPECT_THAT(walk("A.LVL"), ElementsAre("ONE.PCX", "TWO", "THREE"));
    EXPECT_THAT(walk("B.LVL"), ElementsAre("ONE"));
    EXPECT_THAT(walk("C.LVL"), ElementsAre("ONE", "TWO"));
    EXPECT_THAT(walk("MISSING.LVL"), IsEmpty());
}

TEST_F(viewer_names, come_from_a_list_whose_full_name_dos_does_not_take_back) {
    // DOS now answers \\D.\A.\CD.LVL, which is no entry in the map, so the list must be opened by
    // the name it was given.
    true_name_prefix = "\\\\D.\\A.\\";
    dos.files["CD.LVL"] = "ONE\r\n";
    EXPECT_THAT(walk("CD.LVL"), ElementsAre("ONE"));
}

TEST_F(viewer_names, of_lists_that_lead_back_to_themselves_end_within_two_rounds) {
    dos.files["A.LVL"] = "ONE\r\nB.LVL\r\nNEVER\r\n";
    dos.files["B.LVL"] = "TWO\r\nA.LVL\r\n";
    dos.files["SELF.LVL"] = "SELF.LVL\r\n";
    dos.files["R1.LVL"] = "ONE\r\nR2.LVL\r\n";
    dos.files["R2.LVL"] = "TWO\r\nR3.LVL\r\n";
    dos.files["R3.LVL"] = "THREE\r\nR1.LVL\r\n";
    EXPECT_THAT(walk("A.LVL"), ElementsAre("ONE", "TWO"));
    EXPECT_THAT(walk("B.LVL"), ElementsAre("TWO", "ONE"));
    EXPECT_THAT(walk("SELF.LVL"), IsEmpty());
    // The circle of three lists is noticed in its second round, after ONE and TWO have come again.
    EXPECT_THAT(walk("R1.LVL"), ElementsAre("ONE", "TWO", "THREE", "ONE", "TWO"));
    EXPECT_TRUE(Data.list_file.empty());
}

// The two full names of each pair once gave the same checksum, and the second list was taken for the first.
TEST_F(viewer_names, of_a_chain_of_lists_of_any_length_all_come) {
    true_name_prefix = "C:\\";
    dos.files["AA.LVL"] = "NLH.LVL\r\n";
    dos.files["NLH.LVL"] = "AB.LVL\r\n";
    dos.files["AB.LVL"] = "NLI.LVL\r\n";
    dos.files["NLI.LVL"] = "L1.LVL\r\n";
    // L1 to L41 and the four lists before them make a chain of 45, none of them repeated.
    for (int number = 1; number <= 40; ++number)
        dos.files["L" + std::to_string(number) + ".LVL"] = "L" + std::to_string(number + 1) + ".LVL\r\n";
    dos.files["L41.LVL"] = "TEST2\r\n";
    EXPECT_THAT(walk("AA.LVL"), ElementsAre("TEST2"));
    EXPECT_TRUE(Data.list_file.empty());
}

} // namespace
