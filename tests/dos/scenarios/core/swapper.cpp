// The swapper, under a guest program whose memory is as awkward as it can be.

#include "scenarios/resident/fixture.h"

namespace {

using namespace rig;
using testing::HasSubstr;

enum class medium { xms, ems, disk };

// PrintToStringParamName makes the test names out of this text, so each must stay a plain word.
// The order has to follow the enumerators; one without a word here would make at() throw.
std::ostream& operator<<(std::ostream& out, medium which) {
    return out << std::array{"xms", "ems", "disk"}.at(std::size_t(which));
}

class swapping : public scenario_for<medium> {
protected:
    void SetUp() override {
        make_directory("SUB");
        // The XMS case leaves EMS on as well, so it also shows that XMS is taken first. The EMS
        // case has no XMS, and the disk case has neither.
        boot({.ems = GetParam() != medium::disk, .xms = GetParam() == medium::xms});
        before = resources();
        files_before = files();
    }

    // Compares with what SetUp saw after booting. A test that changes memory on purpose has to
    // take `before` again first.
    void expect_nothing_left() {
        EXPECT_EQ(resources(), before);
        EXPECT_EQ(files(), files_before);
    }

    rig::resources before{};
    std::vector<std::string> files_before;
};
INSTANTIATE_TEST_SUITE_P(to, swapping, testing::Values(medium::xms, medium::ems, medium::disk),
                         testing::PrintToStringParamName());

TEST_P(swapping, brings_every_block_back_to_its_place) {
    // The child changes the directory and then waits for a key, so the program has to find its
    // swapped memory again from a directory other than the one it started in.
    put("SUB\\CHILD.BAT", "CD SUB\r\nSCRIBBLE K\r\n");
    start("SWAPPING SUB\\CHILD");
    wait_until([&] { return memory_of("SCRIBBLE") != 0; }, "the child");
    // Each line compares two truths, so the medium under test must have changed and the other two
    // must not have.
    EXPECT_EQ(free_xms_kilobytes() != before.free_xms_kilobytes, GetParam() == medium::xms);
    EXPECT_EQ(ems_handles() != before.ems_handles, GetParam() == medium::ems);
    EXPECT_EQ(files() != files_before, GetParam() == medium::disk);
    press("Space");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_TRUE(shows("outcome 0"));
    expect_nothing_left();
}

TEST_P(swapping, ends_the_program_when_a_child_has_kept_its_memory) {
    EXPECT_EQ(run("SWAPPING EXERCISE S"), 255);
    EXPECT_TRUE(shows("SWAP: Unable to reload program."));
    // The child still holds conventional memory, so resources() as a whole cannot match; only the
    // three media are compared.
    EXPECT_EQ(free_xms_kilobytes(), before.free_xms_kilobytes);
    EXPECT_EQ(free_ems_pages(), before.free_ems_pages);
    EXPECT_EQ(files(), files_before);
}

TEST_P(swapping, puts_the_program_back_whole_when_it_cannot_shrink) {
    run("NOSHRINK");
    // Taken again, so that whatever NOSHRINK leaves in memory counts as part of the starting
    // state.
    before = resources();
    EXPECT_EQ(run("SWAPPING SCRIBBLE"), 0);
    EXPECT_TRUE(shows("outcome 1, code 0"));
    expect_nothing_left();
}

using swapper = scenario;

TEST_F(swapper, tells_what_became_of_the_child) {
    boot();
    const std::pair<std::string, std::string> cases[] = {
        {"Y:\\SCRIBBLE.COM", "outcome 0, code 200"},
        {"C:\\NOTHING.COM", "outcome 3, code 2"},
        {"", "COMSPEC does not name it"},
    };
    for (const auto& [interpreter, expected] : cases) {
        run("SET COMSPEC=" + interpreter);
        EXPECT_THAT(capture("SWAPPING DIR").output, HasSubstr(expected));
    }
    // The 124 characters and the three of "/c " make 127, one more than the 126 a DOS command tail
    // can hold. Typed after SWAPPING, they still fit.
    run("SET COMSPEC=Y:\\SCRIBBLE.COM");
    // With "/c " before it, this is more than a command line holds.
    EXPECT_EQ(run("SWAPPING " + std::string(124, 'X')), 2);
    EXPECT_TRUE(shows("The command is too long."));
}

// The resident program that the child leaves behind sits where LVMAIN's memory was.
TEST_F(swapper, wakes_the_resident_part_when_the_program_cannot_come_back) {
    boot();
    install_resident(*this);
    start("LVMAIN /INIT /SETUP");
    click("Utilities");
    click("DOS shell");
    wait_for("Type EXIT to return to Lumivant...");
    // Without this check, hooks that had never been switched off would pass the loop at the end.
    EXPECT_FALSE(resident_block(*this)[records::keyboard_hook].active);
    run("EXERCISE S");
    start("EXIT");
    EXPECT_EQ(wait_for_exit(), 255);
    EXPECT_TRUE(shows("SWAP: Unable to reload program."));
    records::resident_block block = resident_block(*this);
    for (const records::hook which : {records::keyboard_hook, records::dos_hook, records::idle_hook})
        EXPECT_TRUE(block[which].active) << int(which.interrupt);
}

TEST_F(swapper, passes_over_expanded_memory_too_old_to_move_a_region) {
    boot({.xms = false});
    run("OLDEMS");
    // Counted after OLDEMS has run. With no XMS and this EMS refused, the swap must go to a file.
    const int ems_handles_before = ems_handles();
    const std::vector<std::string> files_before = files();
    start("SWAPPING SCRIBBLE K");
    wait_until([&] { return memory_of("SCRIBBLE") != 0; }, "the child");
    EXPECT_EQ(ems_handles(), ems_handles_before);
    EXPECT_NE(files(), files_before);
    press("Space");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_TRUE(shows("outcome 0"));
}

} // namespace
