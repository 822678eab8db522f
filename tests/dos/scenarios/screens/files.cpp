/*
 * Drives the dialogs that save and load settings, and checks the result both on the screen and in
 * the files on the guest's disks. The tests first prepare directories, files or faults, then open
 * the screens, since the program has to meet these conditions while it runs. Typed names are
 * followed through completion with .CFG, through relative and absolute paths, and through refusal
 * when they are too long. Disk errors and a lack of memory must leave the user's unsaved changes
 * in place.
 */
#include "screens_scenario.h"

namespace {

using namespace rig;
using records::option;
using testing::HasSubstr;
using configuration_files = screens_scenario;

TEST_P(configuration_files, settings_are_saved_elsewhere_loaded_again_and_restored) {
    make_directory("@#%");
    records::settings_body own = default_settings();
    // Copied before the one change below, so that the menu color tells the two sets apart: 0x5E
    // for the saved one, the default after the reset.
    const records::settings_body defaults = own;
    own.color_scheme.menus.fields = 0x5E;
    put_settings(own);
    open_screens();

    choose("File", "Save settings");
    // The two tabs lead past the directory to the description. The name has no extension and is
    // saved as MINE.CFG.
    type("mine\t\t100% @home [#1]");
    click("@#%");
    screenshot("save_dialog");
    press("F3");
    EXPECT_EQ(settings_in("@#%\\MINE.CFG").color_scheme.menus.fields, 0x5E);
    press("Enter");
    type("mine");
    press("F3");
    EXPECT_TRUE(shows("Ok to overwrite?"));
    // N keeps the existing file and Esc leaves the dialog; R and Y then restore the defaults, in
    // memory only.
    press("N", "Esc", "R", "Y");
    EXPECT_TRUE(shows("Data initialized to default"));
    press("Enter");
    EXPECT_EQ(screen().attribute_of("Utilities"), defaults.color_scheme.menus.fields);

    press("L", "Up");
    // The directory is typed in lower case and taken in upper case. The blank at the end picks its
    // file, whose description then appears before anything is loaded.
    type("c:\\@#%\\\t\t ");
    EXPECT_THAT(screen().line_with("Description"), HasSubstr("100% @home [#1]"));
    press("F3");
    EXPECT_TRUE(shows("Settings retrieved from file:"));
    screenshot("retrieved");
    press("Enter");
    EXPECT_EQ(screen().attribute_of("Utilities"), 0x5E);
    choose("Utilities", "Status");
    EXPECT_TRUE(shows("loaded from C:\\@#%\\MINE.CFG."));
    screenshot("status");

    // Another name leaves the description as the user has it, though no such file describes itself so.
    press("Enter");
    choose("File", "Save settings");
    EXPECT_THAT(screen().line_with("Description"), HasSubstr("100% @home [#1]"));
    type("other\t");
    EXPECT_THAT(screen().line_with("Description"), HasSubstr("100% @home [#1]"));
}

TEST_P(configuration_files, a_name_with_a_drive_or_from_the_root_is_not_put_inside_the_directory_shown) {
    make_directory("SUB");
    default_settings();
    open_screens();
    const auto enter_in = [&](std::string_view item, const std::string& typed) {
        choose("File", item);
        type(typed);
        press("F3");
    };
    // The first name gets its extension from the program and the second brings its own. The
    // expected paths count from the root of drive C.
    const std::pair<std::string, std::string> saved[] = {{"C:\\SUB\\Y", "SUB\\Y.CFG"}, {"\\Z.CFG", "Z.CFG"}};
    for (const auto& [typed, file] : saved) {
        enter_in("Save settings", typed);
        wait_for_absence("Save Settings");
        EXPECT_TRUE(exists(file)) << typed;
    }
    enter_in("Save settings", "B:\\X.CFG");
    EXPECT_TRUE(shows("Error creating file"));
    // The message repeats the name with its own drive, which shows that the directory on display
    // was not put before it.
    EXPECT_TRUE(shows("'B:\\X.CFG'."));
    press("Enter");
    enter_in("Load settings", "C:\\SUB\\Y.CFG");
    EXPECT_TRUE(shows("Settings retrieved from file:"));
    EXPECT_TRUE(shows("C:\\SUB\\Y.CFG"));
    screenshot("loaded_by_full_name");
}

TEST_P(configuration_files, typed_names_are_taken_whole_or_refused_with_a_word) {
    const std::string deep = "D1234567\\D2234567\\D3234567\\D4234567\\D5234567\\D6234567"; // 53 characters
    const std::string too_long_here(72, 'N');
    make_directory("SUB");
    make_directory(deep);
    default_settings();
    open_screens();
    const auto save_as = [&](const std::string& typed) {
        choose("File", "Save settings");
        type(typed);
        press("F3");
    };

    struct name_case {
        std::string typed;
        std::string file; ///< that it saves to and then loads
    };
    // The lengths lie around 64: the second name has 3 + 53 + 1 + 7 = 64 characters, and the third
    // has 62 as typed but 66 with .CFG.
    const name_case names[] = {
        {"C:\\SUB\\IN3.CFG", "C:\\SUB\\IN3.CFG"},
        {"C:\\" + deep + "\\E12.CFG", "C:\\" + deep + "\\E12.CFG"}, // 64 characters
        {"C:\\" + deep + "\\E1234", "C:\\" + deep + "\\E1234.CFG"},
    };
    for (const auto& [typed, file] : names) {
        save_as(typed);
        wait_for_absence("Save Settings");
        // Drops "C:\" because the rig's paths start at the root.
        EXPECT_TRUE(exists(file.substr(3))) << typed;
        choose("File", "Load settings");
        type(file);
        press("F3");
        EXPECT_TRUE(shows("Settings retrieved from file:")) << file;
        press("Enter");
        choose("Utilities", "Status");
        // The full stop ends the sentence on the screen, so a name that was cut short would not
        // match.
        EXPECT_TRUE(shows(file + ".")) << file;
        press("Enter");
    }

    // What the Directory field cannot go to, and names that do not fit a path where they lead.
    struct refusal {
        std::string_view item;
        bool is_directory;
        std::string typed;
        std::string words;
    };
    // The backslash and 125 letters make 126 characters, and "C:" brings them to 128.
    const std::string from_root = "\\" + std::string(125, 'N'); // one character too long for the drive shown
    const refusal refusals[] = {
        {"Save settings", true, "Q:\\", "Drive Q does not exist"},
        {"Save settings", true, "C:\\NOSUCH", "Directory 'C:\\NOSUCH' does not"},
        {"Save settings", true, "C:\\" + std::string(87, 'A'), "does not exist"},
        {"Save settings", false, from_root, "is too long."},
        {"Load settings", false, from_root, "is too long."},
    };
    for (const auto& [item, is_directory, typed, words] : refusals) {
        choose("File", item);
        // A directory is judged when Tab leaves its field, a file name only when F3 accepts the
        // dialog.
        if (is_directory) {
            press("Tab");
            type(typed + "\t");
        } else {
            type(typed);
            press("F3");
        }
        EXPECT_TRUE(shows(words)) << typed;
        press("Enter", "Esc");
        // Both dialogs have this word in their titles, so one wait serves either; the next round
        // needs the menu back.
        wait_for_absence("Settings");
    }
}

TEST_P(configuration_files, a_failed_save_does_not_count) {
    default_settings();
    // Created after the default settings, so that the limit of 100 bytes meets the program's own
    // save.
    const full_disk disk(*this, 100);
    open_screens();
    choose("Edit", "Errors & warnings");
    press("N", "F3");
    choose("File", "Save settings");
    type("OTHER");
    press("F3");
    EXPECT_TRUE(shows("Error writing file"));
    press("Enter");
    choose("Utilities", "Status");
    // The status still names the file that was loaded, not OTHER, and leaving still asks, since
    // the change has not reached a disk.
    EXPECT_TRUE(shows("loaded from C:\\LUMIVANT.CFG."));
    press("Enter", "Esc", "F3");
    EXPECT_TRUE(shows("Exit anyway?"));
}

TEST_P(configuration_files, a_drive_that_is_not_ready_may_be_tried_again) {
    put("A:\\FLOPPY.CFG", "");
    default_settings();
    strict_dos dos(*this);
    dos.set_drive_a_ready(false);
    open_screens();
    // Compared again at the end: no interrupt handler that the program sets for disk errors may
    // stay behind.
    const vector_table before = vectors();
    choose("File", "Load settings");
    click("[-A-]");
    EXPECT_TRUE(shows("Drive A is not"));
    screenshot("not_ready");
    press("Enter");
    // A failed change of drive leaves the dialog in the directory it had.
    EXPECT_THAT(screen().line_with("Directory  :"), HasSubstr("C:\\"));
    for (const auto& [code, trouble] :
         {std::pair<int, std::string_view>{12, "Drive A holds no"}, {7, "contain a DOS"}, {1, "exist."}}) {
        dos.set_drive_a_error(code);
        press("Space");
        EXPECT_TRUE(shows(trouble)) << code;
        press("Enter");
    }
    // Returns to the not-ready message, the one case here in which the question is answered with Y
    // to try again.
    dos.set_drive_a_error(2);

    press("Space", "Y");
    EXPECT_TRUE(shows("Drive A is not"));
    dos.set_drive_a_ready(true);
    press("Y");
    EXPECT_TRUE(shows("FLOPPY.CFG"));
    // One from the click, three from the loop, one from Space and one from the first Y make six;
    // the second Y finds the drive ready.
    EXPECT_EQ(dos.critical_errors(), 6);
    EXPECT_EQ(dos.reentries(), 0);
    EXPECT_EQ(vectors(), before);
}

TEST_P(configuration_files, a_typed_directory_is_taken_from_the_one_shown) {
    make_directory("PICS");
    make_directory("PICS\\SUB");
    put("PICS\\SUB\\DEEP.CFG", "");
    put("A:\\SUB\\FLOPPY.CFG", "");
    open_screens();
    choose("File", "Load settings");
    press("Up");
    type("pics\t");
    EXPECT_THAT(screen().line_with("Directory  :"), HasSubstr("C:\\PICS"));
    press("Up");
    type("sib\t");
    EXPECT_TRUE(shows("Directory 'C:\\PICS\\SIB' does"));
    press("Enter");
    // A miss keeps the text, with the cursor behind it, for the slip to be mended.
    EXPECT_THAT(screen().line_with("Directory  :"), HasSubstr(": SIB "));
    EXPECT_FALSE(shows("DEEP.CFG"));
    // Two backspaces turn SIB into S, and "ub" completes it to SUB. This works only if the refused
    // text and its cursor were kept.
    press("Backspace", "Backspace");
    type("ub\t");
    EXPECT_THAT(screen().line_with("Directory  :"), HasSubstr("C:\\PICS\\SUB"));
    EXPECT_TRUE(shows("DEEP.CFG"));
    press("Up");
    type("..\t");
    // The blank after the name rules out a match with C:\PICS\SUB, which would mean that ".." had
    // done nothing.
    EXPECT_THAT(screen().line_with("Directory  :"), HasSubstr("C:\\PICS "));
    press("Up");
    type("\\\t");
    EXPECT_THAT(screen().line_with("Directory  :"), HasSubstr("C:\\ "));

    // Another drive's current directory stays as it was, for whatever runs next.
    press("Up");
    // Without a backslash the path counts from the current directory of drive A, which is its
    // root.
    type("a:sub\t");
    EXPECT_THAT(screen().line_with("Directory  :"), HasSubstr("A:\\SUB"));
    EXPECT_TRUE(shows("FLOPPY.CFG"));
    press("Esc");
    EXPECT_EQ(quit(), 0);
    run("A:");
    EXPECT_EQ(capture("CD").output, "A:\\\r\n");
}

TEST_P(configuration_files, a_lack_of_memory_is_reported_and_loses_nothing) {
    open_screens();
    // Measured while the program is loaded; the difference from the free memory after it has quit
    // is what the program occupies.
    const std::size_t free_while_open = free_memory();
    choose("Edit", "Errors & warnings");
    press("N", "F3");
    // The argument is what remains free, so nothing is left for the lists of files or for loading.
    take_memory(0);
    choose("File", "Load settings");
    EXPECT_TRUE(shows("Prob w/filesledProb w/dirsled"));
    type("LUMIVANT.CFG");
    press("F3");
    EXPECT_TRUE(shows("Not enough memory available!"));
    screenshot("no_memory");
    press("Enter");
    // The switch turned off before the shortage must still be off in what is saved.
    EXPECT_FALSE(save_settings().general_options.has(option::sound));
    quit();

    // Leaves the program's own share and 16,000 bytes more, which is still too little: it reports
    // this and ends with code 1.
    take_memory(free_memory() - free_while_open + 16'000);
    EXPECT_EQ(run(program()), 1);
    EXPECT_TRUE(shows("Not enough memory available!"));
}

RUN_WITH_BOTH_PROGRAMS(configuration_files);

} // namespace
