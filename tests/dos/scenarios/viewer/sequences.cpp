// Where the viewer's names come from, and what it says when they lead nowhere.

#include "fixture.h"

namespace {

using namespace rig;

constexpr char no_more_files[] = "No more files to be displayed";

class viewer_names : public viewer_scenario {
protected:
    // The two pictures differ in size, so a comparison of the whole screen cannot take one for the
    // other.
    const image cat = put_picture("CAT.PCX", 640, 480);
    const image dog = put_picture("DOG.PCC", 320, 200, 256);
};

// The list is followed in order: the cat, the grabbed text screen, then MORE.LVL, which gives the
// dog. The words after GRAB0001 on its line are expected to be passed over. MORE.LVL ends by
// naming SHOW, the list it was reached from, and F2 there must bring the closing message, not the
// cat again.
TEST_F(viewer_names, come_from_a_list_of_pictures_text_screens_and_lists) {
    boot_and_install();
    run("ECHO A screen to keep");
    // The grab has to come before the viewing, because GRAB0001 in the list is expected to bring
    // this very line back.
    press("Alt-G", "Esc");
    put("SHOW.LVL", "CAT\r\nGRAB0001 is a text screen\r\nMORE.LVL\r\n");
    put("MORE.LVL", "dog.pcc\r\nSHOW\r\n");
    const text_screen before = view("SHOW");
    expect_pixels(cat);
    press("V");
    wait_for("A screen to keep");
    press("Space");
    expect_pixels(dog);
    press("F2");
    wait_for(no_more_files);
    screenshot("viewer_no_more_files");
    press("Esc");
    wait_for_screen(before);
}

TEST_F(viewer_names, of_a_list_that_was_left_do_not_come_back) {
    // CAT stands twice so that one name is still waiting when Esc leaves the list. If it were
    // kept, V after the dog would show the cat instead of the message.
    put("SHOW.LVL", "CAT\r\nCAT\r\n");
    boot_and_install();
    view("SHOW");
    expect_pixels(cat);
    press("Esc");
    view("DOG");
    expect_pixels(dog);
    press("V");
    wait_for(no_more_files);
}

// C:\AA.LVL and C:\NLH.LVL were once told apart by a checksum that both names gave, as were C:\AB.LVL and C:\NLI.LVL.
TEST_F(viewer_names, come_from_a_chain_of_lists_of_any_length) {
    put("AA.LVL", "NLH.LVL\r\n");
    put("NLH.LVL", "AB.LVL\r\n");
    put("AB.LVL", "NLI.LVL\r\n");
    put("NLI.LVL", "DEEP1\r\n");
    // AA, NLH, AB and NLI lead to DEEP1, and DEEP1 to DEEP40 each name the next, so the dog lies
    // behind 45 lists.
    for (int number = 1; number <= 40; ++number)
        put("DEEP" + std::to_string(number) + ".LVL", "DEEP" + std::to_string(number + 1) + "\r\n");
    put("DEEP41.LVL", "DOG\r\n");
    boot_and_install();
    view("AA");
    expect_pixels(dog);
    press("V");
    wait_for(no_more_files);
}

TEST_F(viewer_names, come_from_every_marked_name_or_else_from_the_word_at_the_cursor) {
    boot_and_install();
    view("CAT and dog.pcc");
    expect_pixels(cat);
    press("V");
    expect_pixels(dog);
    press("Esc");
    run("CLS");
    type("DOG");
    wait_ticks(3);
    // Typing leaves the cursor just after the G, and one step left puts it on the word.
    press("Left");
    press("Alt-V", "V");
    expect_pixels(dog);
}

TEST_F(viewer_names, come_from_the_command_line) {
    // Both files hold the same picture, so what is checked is the count: the wildcard must give
    // two pictures and then the end.
    put("PICS\\ONE.PCX", file_bytes("CAT.PCX"));
    put("PICS\\TWO.PCX", file_bytes("CAT.PCX"));
    boot_and_install();
    start("LVMAIN /View PICS\\*.PCX");
    expect_pixels(cat);
    press("V");
    expect_pixels(cat);
    press("V");
    wait_for(no_more_files);
    press("Esc");
    EXPECT_EQ(wait_for_exit(), 0);
}

TEST_F(viewer_names, that_lead_to_no_picture_are_reported) {
    put("JUNK.PCX", std::string(200, 'x'));
    put("JUNK.LVT", "");
    put_picture("FOUR.PCX", 32, 32, 4);
    boot_and_install();
    const std::pair<const char*, const char*> cases[] = {
        {"", "No PCX file is marked on the screen"},
        {"BIRD", "Cannot find PCX file"},
        {"CON", "Cannot find PCX file"},
        {"JUNK", "Error reading PCX header in file"},
        {"JUNK.LVT", "Error accessing LVT file"},
        {"FOUR", "No layout for PCX file"},
    };
    // Each message must give way to the screen it covered, which is also where the next case
    // starts.
    for (const auto& [name, message] : cases) {
        const text_screen before = view(name);
        wait_for(message);
        press("Esc");
        wait_for_screen(before);
    }
}

TEST_F(viewer_names, marked_before_the_watch_was_switched_off_are_forgotten) {
    boot_and_install();
    run("CLS");
    type("ECHO Picture: SPHE");
    // The name has to be marked while it is still half typed. Otherwise the watch would be
    // switched off with nothing to forget, and the test would pass without proving anything.
    wait_until([&] { return screen().attribute_of("SPHE") != 0x07; }, "the name marked as typed so far");
    press("Alt-Q", "w", "Esc");
    type("RES");
    press("Enter");
    press("Alt-V");
    wait_for("No PCX file is marked on the screen");
    EXPECT_FALSE(shows("Cannot find PCX file"));
    press("Esc");
}

TEST_F(viewer_names, sought_on_a_drive_that_fails_tell_of_the_drive) {
    boot();
    strict_dos dos(*this);
    // Drive A comes first in the path, so its failure is met before C is searched. NOPE must then
    // be blamed on the drive, while CAT must still be found.
    install([](auto& settings) { settings.image_path = "A:\\;C:\\"; });
    dos.set_drive_a_ready(false);
    dos.set_drive_a_error(12);
    constexpr char trouble[] = "Drive A holds no disk that DOS can read";
    press("Alt-Q", "k");
    type("A:X.PCX");
    press("Enter");
    wait_for(trouble);
    screenshot("key_in_on_an_empty_drive");
    press("Esc", "Esc");
    const text_screen before = view("NOPE");
    wait_for(trouble);
    EXPECT_FALSE(shows("Cannot find PCX file"));
    press("Esc");
    wait_for_screen(before);
    view("CAT");
    expect_pixels(cat);
}

TEST_F(viewer_names, are_not_taken_from_a_text_screen_that_a_graphics_program_has_covered) {
    boot_and_install();
    view("CAT");
    expect_pixels(cat);
    press("Esc");
    set_video_mode(0x12);
    press("Alt-V");
    wait_for_over_picture("No PCX file is marked on the screen");
    press("Esc");
    press("Alt-Q");
    // Waiting for another entry makes sure the menu is drawn, since a search for a missing row
    // would also succeed on an empty screen.
    wait_for_over_picture("Grab screen image");
    for (const std::string& row : text_over_picture())
        EXPECT_EQ(row.find("View Picture"), std::string::npos);
    press("Esc");
}

} // namespace
