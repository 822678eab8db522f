/*
 * Installs LVTSR directly and through LVMAIN, and judges the outcome by exit code, message and a
 * snapshot from resources(), which includes the interrupt vectors and the free EMS pages. A
 * refused or abandoned installation must leave the snapshot as it was. The exception is a later
 * program that has hooked INT 21h, where LVTSR has to stay in memory, inactive. The last tests
 * measure how EMS and the settings change what stays resident.
 */
#include "fixture.h"

namespace {

using namespace rig;
using installation = resident_scenario;
using records::hot_key_function;
using testing::HasSubstr;

constexpr std::string_view complete = "Lumivant TSR installation complete.";

// Returns a reference into the given settings, so that an assignment through it reaches the file.
// It throws when the mode is missing, as a settings file left unaltered would prove nothing.
records::video_mode_info& mode_12h(records::settings_body& settings) {
    for (records::video_mode_info& mode : settings.global_options.video.modes())
        if (mode.video_mode == 0x12)
            return mode;
    throw failure("no mode 12h in the settings");
}

TEST_F(installation, through_the_main_program_happens_once_and_takes_later_settings) {
    boot();
    EXPECT_EQ(run("LVTSR /INIT /Install"), 0);
    EXPECT_TRUE(shows(complete));
    const auto installed = resources();
    // resident_size counts paragraphs of 16 bytes: a size of 1000 would make 16000 + 256 = 16256
    // bytes. Equality also shows that no environment block is kept.
    EXPECT_EQ(memory_of("LVTSR"), resident_block(*this).resident_size * 16U + 256);

    EXPECT_EQ(run("LVTSR /i"), 1);
    EXPECT_TRUE(shows("Error: Lumivant TSR already installed."));
    EXPECT_EQ(run("LVTSR  /Frob "), 1);
    const int ignored_row = screen().locate("Ignored: /Frob").row;
    // The message is 38 characters long, so the cut drops whatever follows it on the row. The
    // unknown switch is reported on the row below.
    EXPECT_EQ(screen().line(ignored_row - 1).substr(0, 38), "Error: Lumivant TSR already installed.");
    EXPECT_EQ(resources(), installed);

    // Changes just the scan code, so the entry keeps its shift state and function. /Read then has
    // to carry the new key to the part already in memory.
    write_settings(*this, [](auto& settings) { settings.hot_key_table.hot_key[1].scan_code = pc::scan_code::x; });
    run("LVMAIN /Read");
    press("Alt-X");
    wait_for("Screen grabbed to file");
    press("Esc");
    wait_for_absence("Screen grabbed to file");
}

TEST_F(installation, goes_on_after_a_picture_shown_for_the_main_program) {
    boot({.ems = false});
    start("LVTSR /INIT /View TEST16.PCX /Install");
    // Text screens use modes 0 to 3 and 7, so a mode above 7 means that the picture is up and can
    // take the keys.
    wait_until([&] { return video_mode() > 7; }, "a picture");
    press("F1", "Esc", "Esc");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_TRUE(shows(complete));
}

TEST_F(installation, that_fails_leaves_nothing_behind) {
    boot();
    write_settings(*this);
    bytes file = file_bytes("LUMIVANT.CFG");
    put("SHORT.CFG", bytes(file.begin(), file.end() - 1));
    file[0] = 15;
    put("OLD.CFG", file);
    // Takes away the 15 for which OLD.CFG is refused, so that BLANK.CFG and ZERO.CFG fail by their
    // own zeros. BLANK.CFG is copied before byte 2 is cleared and keeps its first 4 + 82 = 86
    // bytes.
    file[0] = 16;
    bytes blank = file;
    std::fill(blank.begin() + 4 + 82, blank.end(), 0);
    put("BLANK.CFG", blank);
    file[2] = 0;
    put("ZERO.CFG", file);
    // Values that LVMAIN never writes, which the resident part would have taken and then shown nothing by.
    const std::pair<const char*, settings_change> unknown_values[] = {
        {"TYPE.CFG", [](auto& settings) { mode_12h(settings).pcx_mode = 0xEE; }},
        {"WIDE.CFG", [](auto& settings) { mode_12h(settings).x_pixels = 32000; }},
        {"KEYS.CFG", [](auto& settings) { settings.hot_key_table.hot_key[3].function_code = hot_key_function(0x0C); }},
    };
    for (const auto& [name, change] : unknown_values) {
        // LVMAIN writes the defaults afresh each time, so each file carries one bad value and none
        // from the round before.
        write_settings(*this, change);
        put(name, file_bytes("LUMIVANT.CFG"));
    }
    // Has to come after the loop, which overwrites LUMIVANT.CFG: the count of 11 is what makes the
    // plain "LVTSR /i" below fail.
    write_settings(*this, [](auto& settings) { settings.hot_key_table.hot_key_count = 11; });
    put("ALONE\\LVTSR.EXE", file_bytes("LVTSR.EXE"));
    const bytes program = file_bytes("LVTSR.EXE");
    put("CUT\\LVTSR.EXE", bytes(program.begin(), program.end() - 1000));
    run("CLS");
    const auto before = resources();

    // The file name may follow /i after a colon or a space. CON and PRN name DOS devices, even
    // with a directory or an extension, and must be refused like a bad file.
    const std::pair<std::string_view, std::string_view> failures[] = {
        {"LVTSR /i", "Error loading config file: LUMIVANT.CFG"},
        {"LVTSR /I:SHORT.CFG", "Error loading config file: SHORT.CFG"},
        {"LVTSR /i OLD.CFG", "Error loading config file: OLD.CFG"},
        {"LVTSR /i:NONE.CFG", "Error loading config file: NONE.CFG"},
        {"LVTSR /i ZERO.CFG", "Error loading config file: ZERO.CFG"},
        {"LVTSR /i BLANK.CFG", "Error loading config file: BLANK.CFG"},
        {"LVTSR /i CON", "Error loading config file: CON"},
        {"LVTSR /i \\DEV\\PRN.CFG", "Error loading config file: \\DEV\\PRN.CFG"},
        {"LVTSR /i TYPE.CFG", "Error loading config file: TYPE.CFG"},
        {"LVTSR /i WIDE.CFG", "Error loading config file: WIDE.CFG"},
        {"LVTSR /i KEYS.CFG", "Error loading config file: KEYS.CFG"},
        {"LVMAIN /Read TYPE", "File 'TYPE.CFG' is not a valid settings file."},
        {"LVMAIN /Read BLANK", "File 'BLANK.CFG' is not a valid settings file."},
        {"ALONE\\LVTSR /i A,B", "Error running configuration program: C:\\ALONE\\LVMAIN.EXE"},
        {"CUT\\LVTSR /i", "Error reading program file: C:\\CUT\\LVTSR.EXE"},
        {"LVTSR /INIT /Status", "not installed"},
    };
    for (const auto& [command, message] : failures) {
        EXPECT_EQ(run(command), 1) << command;
        EXPECT_THAT(screen().text(), HasSubstr(std::string(message)));
        // Compared after each command, so that a leak is reported against the command that caused
        // it.
        EXPECT_EQ(resources(), before) << command;
    }
}

TEST_F(installation, through_the_main_program_needs_the_settings_that_it_names) {
    boot();
    write_settings(*this);
    run("CLS");
    const auto before = resources();
    // LUMIVANT.CFG is present and valid here, so falling back to it would install. The name given
    // gets .CFG added.
    EXPECT_EQ(run("LVTSR /Install MINE"), 1);
    EXPECT_TRUE(shows("Error accessing file 'C:\\MINE.CFG'."));
    EXPECT_EQ(resources(), before);

    remove_file("LUMIVANT.CFG");
    run("CLS");
    EXPECT_EQ(run("LVTSR /Install"), 1);
    EXPECT_TRUE(shows("Error accessing file 'C:\\LUMIVANT.CFG'."));
    // The first and the last occurrence coincide, so the error is printed once. The CLS above
    // removes the one from the earlier command.
    EXPECT_EQ(screen().text().find("Error accessing file"), screen().text().rfind("Error accessing file"));
    EXPECT_TRUE(shows("LVTSR /INIT /Install installs Lumivant with new settings."));
    EXPECT_FALSE(shows(complete));
    EXPECT_EQ(resources(), before);
}

TEST_F(installation, cannot_be_ended_by_an_abort_before_it_stays) {
    boot();
    strict_dos dos(*this);
    dos.set_drive_a_ready(false);
    dos.answer_critical_errors(strict_dos::answer::abort);
    run("CLS");
    const auto before = resources();
    EXPECT_EQ(run("LVTSR /I A:\\X.CFG"), 1);
    EXPECT_TRUE(shows("Error loading config file: A:\\X.CFG"));
    // Proves that the drive was really tried. An abort by DOS would have ended the program with
    // another exit code than 1.
    EXPECT_GT(dos.critical_errors(), 0);
    EXPECT_FALSE(shows("Abort")) << "the installer answers for itself";
    EXPECT_EQ(resources(), before);
}

TEST_F(installation, is_given_up_at_ctrl_c_and_says_so) {
    // Thirty names overflow a 25-row screen, so the /INFO listing further down stops at its
    // prompt, where Ctrl-C can be pressed.
    for (int number = 10; number < 40; ++number)
        put("P" + std::to_string(number) + ".PCC", "");
    boot();
    write_settings(*this);
    strict_dos dos(*this);
    dos.act_on_breaks_at_every_call();
    constexpr std::string_view given_up = "Lumivant TSR not installed.";
    for (const std::string_view command : {"LVTSR /INIT /Install", "LVTSR /i"}) {
        SCOPED_TRACE(command);
        run("CLS");
        const auto before = resources();
        // The break is already waiting when the command starts, and DOS acts on it at any call, so
        // the installer meets it early.
        press_ctrl_break();
        EXPECT_EQ(run(command), 1);
        EXPECT_TRUE(shows(given_up));
        EXPECT_FALSE(shows("Lumivant initialized") || shows("Config file loaded")) << "nothing is done after Ctrl-C";
        EXPECT_EQ(resources(), before);
    }

    run("CLS");
    const auto before = resources();
    start("LVTSR /INIT /INFO *.PCC /Install");
    wait_for("Press any key to continue...");
    // Here the break arrives while LVMAIN is running for the installer, which must still give up
    // and skip /Install.
    press("Ctrl-C");
    EXPECT_EQ(wait_for_exit(), 1);
    EXPECT_TRUE(shows(given_up));
    EXPECT_FALSE(shows(complete));
    EXPECT_EQ(resources(), before);
}

TEST_F(installation, given_up_under_a_program_loaded_meanwhile_stays_in_its_chain_and_passes_all_on) {
    boot();
    const auto before = resources();
    start("LVTSR /INIT /SETUP");
    click("Utilities");
    click("DOS shell");
    wait_for("Type EXIT");
    // Loaded from the shell inside LVMAIN, it hooks INT 21h above LVTSR, which is already in the
    // chain.
    const strict_dos loaded_meanwhile(*this);
    const auto chained = resources();
    start("EXIT");
    // The program in the way may keep LVMAIN from coming back.
    wait_until([&] { return shows("Utilities") || shows("Unable to reload"); }, "LVMAIN or its end");
    if (shows("Utilities")) {
        click("File");
        click("Quit to DOS");
    }
    EXPECT_EQ(wait_for_exit(), 1);
    EXPECT_TRUE(shows("Error: a program loaded later has hooked INT 21h."));
    EXPECT_TRUE(shows("Lumivant TSR stays in memory, inactive."));
    // Putting the old INT 21h vector back would cut off the later program, so it stays. Nobody has
    // hooked INT 28h since, so that one is restored.
    EXPECT_EQ(vectors()[0x21], chained.vectors[0x21]);
    EXPECT_EQ(vectors()[0x28], before.vectors[0x28]);
    EXPECT_GT(memory_of("LVTSR"), 0U);
    records::resident_block block = resident_block(*this);
    for (const records::hook which : {records::dos_hook, records::idle_hook})
        EXPECT_FALSE(block[which].active) << int(which.interrupt);

    EXPECT_EQ(run("LVMAIN /INIT /Write"), 0) << "DOS still works through both";
    EXPECT_EQ(run("LVTSR /i"), 1);
    EXPECT_TRUE(shows("Error: Lumivant TSR already installed."));

    // LVMAIN tells the part that does nothing from one that works, and hooks nothing more into it.
    const vector_table kept = vectors();
    const auto install = capture("LVMAIN /Install");
    EXPECT_EQ(install.exit_code, 1);
    EXPECT_EQ(install.output, "Lumivant TSR is inactive.\r\nRestart the machine\r\nto install it.\r\n\r\n");
    EXPECT_EQ(vectors(), kept);
    EXPECT_THAT(capture("LVMAIN /Status").output,
                HasSubstr("\nThe TSR is in memory but inactive until the machine restarts.\r\n"));
    start("LVMAIN");
    click("File");
    click("Install TSR");
    wait_for("Lumivant TSR is inactive.");
    screenshot("inactive");
    press("Enter");
    click("Quit to DOS");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_EQ(vectors(), kept);
}

TEST_F(installation, keeps_the_actions_code_in_conventional_memory_where_ems_runs_short) {
    boot();
    put("INK.PCX", to_pcx(image(64, 40, [](int x, int) { return x % 2 ? white : black; })));
    run("TAKEEMS");
    // The screen needs one page and the actions' code two. With a single page left, the screen
    // gets it and the code has to run from conventional memory.
    ASSERT_EQ(free_ems_pages(), 1);
    install();
    EXPECT_EQ(free_ems_pages(), 0) << "the screen still has its page";
    press("Alt-Q", "f", "End", "Enter");
    wait_until([&] { return video_mode() > 7; }, "the picture");
    press("Esc");
    wait_until([&] { return video_mode() == 3; }, "the text screen");
    press("Esc", "Esc");
    EXPECT_EQ(capture("ECHO back").output, "back\r\n");
}

TEST_F(installation, finds_its_settings_beside_the_program_and_keeps_what_they_ask_for) {
    boot();
    write_settings(*this);
    // WORK holds no settings file, so the one loaded must come from the directory of LVTSR.EXE.
    make_directory("WORK");
    run("CD WORK");
    const auto before = resources();
    run("..\\LVTSR /i");
    EXPECT_THAT(screen().line_with("Config file loaded: "), HasSubstr("\\LUMIVANT.CFG"));
    EXPECT_EQ(free_ems_pages(), before.free_ems_pages - 3) << "a page for the screen, and two for the actions' code";
    EXPECT_EQ(vectors()[0x05], before.vectors[0x05]);
    EXPECT_EQ(vectors()[0x1C], before.vectors[0x1C]) << "the watch is paced by the keyboard";
    // The size with EMS and default settings, against which the later boots are measured.
    const std::size_t usual = memory_of("LVTSR");

    // Without EMS the actions' code stays in conventional memory, and the graphics text leaves when the settings let
    // it.
    boot_and_install({.ems = false});
    const std::size_t without_ems = memory_of("LVTSR");
    EXPECT_GT(without_ems, usual + 12 * 1024);
    boot_and_install({.ems = false}, [](auto& settings) { settings.driver_options.clear(records::driver::fast_text); });
    EXPECT_LT(memory_of("LVTSR"), without_ems);

    boot_and_install({},
                     [](auto& settings) { settings.install_options.set(records::install_option::keep_environment); });
    EXPECT_GT(memory_of("LVTSR"), resident_block(*this).resident_size * 16U + 256) << "the environment stays";

    boot_and_install({}, [](auto& settings) {
        settings.ems_areas.clear(records::ems_area::application_text);
        settings.hot_key_table.hot_key_method.set(records::hot_key_source::print_screen);
        settings.watch_options.int_no = records::poll_method::timer;
    });
    // Text kept out of EMS takes at least 8288 bytes more of conventional memory. The print-screen
    // source also hooks INT 05h, which the default settings left alone.
    EXPECT_GE(memory_of("LVTSR"), usual + 8288);
    EXPECT_NE(vectors()[0x05], before.vectors[0x05]);
}

} // namespace
