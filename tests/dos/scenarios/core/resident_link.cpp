// LVMAIN's command line with the resident part in memory.

#include "scenarios/resident/fixture.h"

namespace {

using namespace rig;
using testing::HasSubstr;

class linked_command_line : public program_scenario {
protected:
    bool resident_part_is_awake() { return resident_block(*this)[records::keyboard_hook].active; }

    // The left half shows standard colours 0 to 15 and the right half a single colour, which tells
    // the test files apart.
    static image plain(int colour) {
        return {32, 32, [colour](int x, int) { return standard_colour(x < 16 ? x : colour); }};
    }
};
RUN_WITH_BOTH_PROGRAMS(linked_command_line);

TEST_P(linked_command_line, views_what_the_first_directory_and_suffix_give) {
    put("CAR.PCX", to_pcx(plain(1)));
    put("ONE\\CAR.GIF", "");
    put("TWO\\CAR.PCC", to_pcx(plain(2)));
    put("TWO\\CAT.PCC", to_pcx(plain(3)));
    put("TWO\\CAR.LVL", "CAR");
    boot();
    install_resident(*this, [](records::settings_body& body) { body.image_path = "ONE;C:\\TWO\\"; });
    const auto views = [&](std::string_view specification, std::initializer_list<int> colours) {
        start(program("/View " + std::string(specification)));
        for (const int colour : colours) {
            // A picture 32 by 32 in the middle of a 640 by 480 screen starts at (640 - 32) / 2 =
            // 304 and (480 - 32) / 2 = 224.
            wait_for_picture(plain(colour), 304, 224);
            press("V");
        }
        wait_for("No more files");
        press("Esc");
        EXPECT_EQ(wait_for_exit(), 0);
    };
    views("CA?", {2, 3});
    views("CAR.PCX", {1});

    start(program("/View AUX"));
    wait_for("Cannot find PCX file");
    press("Esc");
    EXPECT_EQ(wait_for_exit(), 1) << "a device";
    EXPECT_FALSE(shows("Switch warning messages on"));

    const command_result missing = capture(program("/View ONE\\CAR.* /Status"));
    EXPECT_EQ(missing.output, "No files matching 'ONE\\CAR.*' found.\r\n");
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_TRUE(resident_part_is_awake());
}

TEST_P(linked_command_line, says_that_a_view_failed_where_the_resident_part_may_not) {
    put("JUNK.PCX", std::string(200, 'x'));
    boot();
    install_resident(*this,
                     [](records::settings_body& body) { body.general_options.clear(records::option::warnings); });
    const command_result result = capture(program("/View JUNK.PCX"));
    EXPECT_EQ(result.output, "Not every file could be shown. Switch warning messages on to see why.\r\n");
    EXPECT_EQ(result.exit_code, 1);
}

// As MEM /C counts it, with the header that DOS keeps in front of the one block.
TEST_P(linked_command_line, reports_on_the_resident_part) {
    boot({.ems = false});
    install_resident(*this);
    // Adding 512 before the division rounds to the nearest k. A block of 40,600 bytes gives 41,128
    // / 1024, which is 40, where cutting off would give 39.
    EXPECT_THAT(capture(program("/Install /Status")).output,
                testing::AllOf(testing::StartsWith("Already resident..."), HasSubstr("No EMS is available."),
                               HasSubstr("is using " + std::to_string((memory_of("LVTSR") + 16 + 512) / 1024) +
                                         "k of conventional memory."),
                               HasSubstr("Watch is enabled, auto view is disabled. The menu hot-key is Alt-Q.")));
}

TEST_P(linked_command_line, keeps_a_configuration_file_by_its_full_name) {
    make_directory("CFG");
    make_directory("ELSE");
    boot();
    install_resident(*this);
    run(program("/Write CFG\\MINE"));
    EXPECT_EQ(run(program("/Read CFG\\MINE")), 0);
    EXPECT_THAT(capture(program("/Status")).output, HasSubstr("loaded from C:\\CFG\\MINE.CFG."));
    const bytes settings = file_bytes("CFG\\MINE.CFG");
    // Emptied so that the comparison below passes only if /Write, given no name in another
    // directory, finds this file again by its full path.
    put("CFG\\MINE.CFG", "");
    run("CD ELSE");
    EXPECT_EQ(run("..\\" + program("/Write")), 0);
    EXPECT_EQ(file_bytes("CFG\\MINE.CFG"), settings);
}

using resident_command_line = scenario;

TEST_F(resident_command_line, installs_nothing_from_a_line_with_a_fault) {
    boot();
    write_settings(*this);
    const rig::resources before = resources();
    const std::pair<std::string, std::string> refused[] = {
        {"/INIT /Install /EMS abc", "Invalid argument: /EMS abc \r\n"},
        {"/INIT /Install /EMS 65536", "/EMS takes a number of kilobytes from 0 to 9999.\r\n"},
        {"/INIT /EMS 200 /Install", "/EMS only valid when used with /Install\r\n"},
    };
    // 65536 would become 0 in a 16-bit word, so the range has to be checked before the number is
    // cut down. The output must equal the message alone, with no word from /INIT, which shows that
    // nothing of the line was begun.
    for (const auto& [arguments, output] : refused) {
        const command_result result = capture("LVTSR " + arguments);
        EXPECT_EQ(result.exit_code, 1) << arguments;
        EXPECT_EQ(result.output, output);
        EXPECT_EQ(resources(), before);
    }
    EXPECT_EQ(run("LVTSR /INIT /Install /EMS 9999"), 0);
    EXPECT_EQ(resident_settings(*this).max_ems, 9999);
}

TEST_F(resident_command_line, tells_when_the_resident_part_lies_in_upper_memory) {
    boot();
    write_settings(*this);
    run("LH LVTSR /i");
    // LH loads into low memory when there is no room above, and the status check means nothing
    // unless the segment is at least A000h, that is 640 KB.
    ASSERT_GE(resident_block(*this).psp, 0xA000);
    EXPECT_THAT(capture("LVMAIN /Status").output, HasSubstr("k of upper memory."));
}

// DOSBox raises neither interrupt, so the rig calls the handlers as DOS would.
TEST_P(linked_command_line, resumes_the_resident_part_after_ctrl_c_or_abort) {
    constexpr far_pointer answers_abort{0, 0x4F}; // the BIOS leaves these bytes to programs
    for (int number = 0; number < 30; ++number)
        put(std::to_string(number) + ".PCC", "");
    boot();
    install_resident(*this);
    // Plays the handler that was there before, and must be in place before the program starts. It
    // answers 2, abort, yet the program's own INT 24h handler must return 3, which tells DOS to
    // fail the call, so that the program lives on to wake the resident part.
    guest().write(answers_abort.target(), {0xB0, 0x02, 0xCF}); // MOV AL,2 and IRET
    guest().poke(0x24 * sizeof(far_pointer), answers_abort);
    for (const int interrupt : {0x23, 0x24}) {
        start(program("/INFO *.PCC"));
        // Looks only at the cursor's row, because the prompt from the round before may still be on
        // the screen.
        wait_until([&] { return screen().line(cursor().row).starts_with("Press any key"); });
        EXPECT_FALSE(resident_part_is_awake());
        EXPECT_EQ(guest().call(vectors()[interrupt], {}).ax, interrupt == 0x24 ? 3 : 0);
        press("Space");
        EXPECT_EQ(wait_for_exit(), 1);
        EXPECT_TRUE(resident_part_is_awake());
    }
}

} // namespace
