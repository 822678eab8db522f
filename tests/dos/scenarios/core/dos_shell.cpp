// Utilities / DOS shell.

#include "scenarios/resident/fixture.h"

namespace {

using namespace rig;

// The item can be clicked only once the first click has opened its menu.
void choose_dos_shell(machine& pc) {
    pc.click("Utilities");
    pc.click("DOS shell");
}

/// Opens the screens and makes a change that is not saved.
void start_editing(machine& pc, const std::string& program) {
    // The Space must fall on the option that the tests later read as records::option::sound and
    // expect to be off.
    pc.start(program + " /INIT /SETUP");
    pc.click("Edit");
    pc.click("Errors & warnings");
    pc.press("Space", "F3", "Esc");
}

using dos_shell = program_scenario;
RUN_WITH_BOTH_PROGRAMS(dos_shell);

// The resident part stays suspended through the shell and after it. The nested run of the program
// must not wake it on its way out, which the check after EXIT would catch. EXIT is given with
// start, since it leads back to the screens and not to a prompt.
TEST_P(dos_shell, keeps_the_resident_part_suspended_and_hands_it_the_edits_at_the_end) {
    boot();
    install_resident(*this);
    start_editing(*this, program());
    choose_dos_shell(*this);
    wait_for("Type EXIT to return to Lumivant...");
    EXPECT_FALSE(resident_block(*this)[records::keyboard_hook].active);
    EXPECT_EQ(run(program("/Status")), 0);
    start("EXIT");
    wait_for("DOS shell");
    EXPECT_FALSE(resident_block(*this)[records::keyboard_hook].active);

    press("Esc", "F3");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_TRUE(resident_block(*this)[records::keyboard_hook].active);
    EXPECT_FALSE(resident_settings(*this).general_options.has(records::option::sound));
}

TEST_P(dos_shell, says_so_when_there_is_no_command_interpreter) {
    boot();
    run("SET COMSPEC=");
    start(program("/INIT /SETUP"));
    choose_dos_shell(*this);
    wait_for("COMSPEC");
    screenshot("no_comspec");
    press("Enter");
    // An empty COMSPEC must not be reported as a lack of memory.
    EXPECT_FALSE(shows("Insufficient"));
}

TEST_P(dos_shell, tells_when_the_command_interpreter_cannot_be_started) {
    boot();
    run("SET COMSPEC=C:\\NOTHING.COM");
    const rig::resources before = resources();
    start(program("/INIT /SETUP"));
    choose_dos_shell(*this);
    // Only the swapper has a message of its own.
    if (GetParam() == "LVMAIN") {
        wait_for("Error executing C:\\NOTHING.COM");
        screenshot("interpreter_not_executed");
        press("Enter");
    }
    wait_for("Insufficient memory to shell");
    press("Enter", "Esc", "F3");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_EQ(resources(), before);
}

struct swap_space {
    std::string name;
    hardware parts;
    bool under_resident_part;

    friend std::ostream& operator<<(std::ostream& out, const swap_space& space) { return out << space.name; }
};

// Each entry takes away the kinds of memory named before it: with everything present the space is
// called xms, without XMS it is ems, and with neither it is disk.
std::vector<swap_space> swap_spaces(bool under_resident_part) {
    return {{"xms", {}, under_resident_part},
            {"ems", {.xms = false}, under_resident_part},
            {"disk", {.ems = false, .xms = false}, under_resident_part}};
}

using swapped_shell = scenario_for<swap_space>;
INSTANTIATE_TEST_SUITE_P(to, swapped_shell, testing::ValuesIn(swap_spaces(false)), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(under_the_resident_part_to, swapped_shell, testing::ValuesIn(swap_spaces(true)),
                         testing::PrintToStringParamName());

TEST_P(swapped_shell, returns_to_the_screens_with_the_edits_intact) {
    constexpr std::size_t terminate_address = 0x22;
    constexpr far_pointer no_hook{0xFFFF, 0xFFFF};
    make_directory("SUB");
    boot(GetParam().parts);
    if (GetParam().under_resident_part)
        install_resident(*this);
    const rig::resources before = resources();
    const std::vector<std::string> files_before = files();
    start_editing(*this, "LVMAIN");
    vector_table own_hooks = vectors();
    // Keeps the vectors that the program itself changed and overwrites the others with FFFF:FFFF.
    // The check in the shell that every vector differs from this table then fails when one of the
    // program's hooks is still in place. INT 22h is left out because DOS sets it for each program
    // it starts.
    for (std::size_t number = 0; number < own_hooks.size(); ++number)
        if (own_hooks[number] == before.vectors[number] || number == terminate_address)
            own_hooks[number] = no_hook;
    choose_dos_shell(*this);
    wait_for("Type EXIT");
    screenshot("shell");
    run("CD SUB");
    EXPECT_EQ(run("SCRIBBLE"), 200);
    // Swapped out, the program must hold less than 3 KB of conventional memory.
    EXPECT_LT(memory_of("LVMAIN"), 3072U);
    EXPECT_THAT(vectors(), testing::Pointwise(testing::Ne(), own_hooks));
    start("EXIT");

    wait_for("DOS shell");
    screenshot("after_shell");
    press("Esc", "F3");
    // With a resident part the edits go there and the program ends without asking; without one
    // they would be lost, so it asks first.
    if (GetParam().under_resident_part) {
        EXPECT_EQ(wait_for_exit(), 0);
        EXPECT_FALSE(resident_settings(*this).general_options.has(records::option::sound));
    } else {
        wait_for("Exit anyway");
        press("Y");
        EXPECT_EQ(wait_for_exit(), 0);
    }
    EXPECT_EQ(resources(), before);
    EXPECT_EQ(files(), files_before);
}

using crowded_shell = scenario;

TEST_F(crowded_shell, goes_on_with_the_screens_when_there_is_nowhere_to_swap_to) {
    boot({.ems = false, .xms = false});
    // Without EMS and XMS only the disk is left, and this room is too small for the swap file. The
    // list of files shows that the attempt leaves no partial one behind.
    const full_disk disk(*this, 50'000);
    const std::vector<std::string> files_before = files();
    start("LVMAIN /INIT /SETUP");
    choose_dos_shell(*this);
    wait_for("Could not swap out main.");
    screenshot("no_swap");
    EXPECT_EQ(files(), files_before);
    press("Enter");
    wait_for("Insufficient memory");
    press("Enter", "Esc", "F3");
    EXPECT_EQ(wait_for_exit(), 0);
}

} // namespace
