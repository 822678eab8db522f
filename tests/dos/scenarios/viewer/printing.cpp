// Printing from the viewer, from the menu and by Print Screen, on a LaserJet.

#include "fixture.h"
#include "rig/bios_data.h"

namespace {

using namespace rig;

/// The raster rows of a LaserJet job: white where there is ink.
image ink_of(const bytes& job, int width) {
    static const std::string row_command = "\033*b";
    const std::string text(as_text(job));
    std::vector<std::string> rows;
    // Each row is the command, a count in digits, a W and that many bytes. The search goes on
    // behind those bytes, so ink that happens to look like a command is not taken for one.
    for (std::size_t at = text.find(row_command); at != std::string::npos; at = text.find(row_command, at)) {
        const std::size_t count = std::stoi(text.substr(at + row_command.size(), 4));
        at = text.find('W', at) + 1;
        // A row may be sent shorter than the picture is wide, or with no bytes at all. The zeros
        // make up for what is missing and keep the lookup below within the string.
        rows.push_back(text.substr(at, count).append(width, '\0'));
        at += count;
    }
    return {width, int(rows.size()),
            [&](int x, int y) { return std::uint8_t(rows[y][x / 8]) << x % 8 & 0x80 ? white : black; }};
}

// The viewer prints black as ink, and ink_of gives ink as white, so a picture has to be turned
// round before the two are compared.
image negative_of(const image& picture) {
    return {picture.width(), picture.height(), [&](int x, int y) { return picture.at(x, y) == black ? white : black; }};
}

void with_printing(records::settings_body& settings) { settings.driver_options.set(records::driver::print); }

// Adds Print Screen to the ways to call the resident and switches printing on, since the key alone
// does not allow it.
void hook_print_screen(records::settings_body& settings) {
    with_printing(settings);
    settings.hot_key_table.hot_key_method.set(records::hot_key_source::print_screen);
}

using viewer_printing = viewer_scenario;

TEST_F(viewer_printing, gives_the_whole_picture_at_the_scale_that_fits) {
    const image picture = put_picture("CAT.PCX", 200, 120, 2);
    const image doubled = negative_of(picture.resized(400, 240));
    boot();
    printer paper(*this);
    install([](records::settings_body& settings) {
        with_printing(settings);
        settings.printer_options.printer_port = 1;
    });
    const text_screen before = view("CAT");
    // F9 doubles the picture but not its area, so the screen shows its upper left quarter at 220,
    // 180. The print must nevertheless hold all 400 by 240 pixels.
    press("F9", "P");
    expect_pixels(empty_vga_screen.overlaid(picture.resized(400, 240).cropped(0, 0, 200, 120), 220, 180));
    EXPECT_EQ(difference(ink_of(paper.output(), 400), doubled), "");
    EXPECT_EQ(paper.last_port(), 1);

    // ink_of gathers the rows of everything it is given, so the first job must go before the
    // second is judged.
    paper.discard_output();
    press("Esc", "Alt-Q", "P");
    wait_for_idle();
    wait_for_screen(before);
    EXPECT_EQ(difference(ink_of(paper.output(), 400), doubled), "");
}

TEST_F(viewer_printing, says_what_keeps_it_from_printing) {
    const image coloured = put_picture("CAT.PCX", 640, 480);
    const image plain = put_picture("DOG.PCX", 640, 480, 2);
    boot();
    printer paper(*this);
    install(with_printing);
    // The BIOS keeps the addresses of its parallel ports in these words, and zero stands for a
    // port that is not there.
    const auto take_ports_away = [&] { guest().poke(linear(0x40, 0x08), std::array<std::uint16_t, 3>{}); };
    // The order matters, for what a case does to the printer lasts into the next. The third has to
    // undo the failure of the second, and the ports go last because nothing brings them back.
    const struct {
        const char* name;
        const image& picture;
        std::function<void()> before;
        const char* complaint;
    } cases[] = {
        {"CAT", coloured, [] {}, "Only two-color pictures print"},
        {"DOG", plain, [&] { paper.fail(); }, "Printer not ready"},
        {"DOG", plain,
         [&] {
             paper.recover();
             paper.be_busy_for(printer::forever);
             // The shortest timeout, so that a printer that stays busy is given up soon.
             guest().poke(bios_data::printer_timeouts, std::uint8_t{1});
         },
         "Printer not ready"},
        {"DOG", plain, take_ports_away, "Printer port not present"},
    };
    for (const auto& [name, picture, before, complaint] : cases) {
        // Runs ahead of the view, so that the printer is in its state before P asks for it.
        before();
        view(name);
        press("P");
        wait_for_over_picture(complaint);
        screenshot("viewer_print_refused");
        press("Esc");
        expect_pixels(picture);
        press("Esc");
        EXPECT_THAT(paper.output(), testing::IsEmpty()) << complaint;
    }
}

TEST_F(viewer_printing, waits_for_a_slow_printer_and_stops_waiting_on_esc) {
    const image picture = put_picture("DOG.PCX", 200, 120, 2);
    boot();
    printer paper(*this);
    install(with_printing);
    view("DOG");
    const image shown = pixels();
    const auto ticks = [&] { return guest().peek<std::uint32_t>(bios_data::tick_count); };

    // About two seconds, at some 18 ticks to the second: long enough for the notice to be seen,
    // and then the job must go through.
    paper.be_busy_for(2 * 18);
    press_at_once("P");
    wait_for_over_picture("Printing file - Please wait");
    // The end of the raster rows and a form feed close the page, so the output is complete once it
    // ends with them.
    wait_until([&] { return as_text(paper.output()).ends_with("\033*rB\f"); }, "the page's end");
    EXPECT_EQ(difference(ink_of(paper.output(), 400), negative_of(picture.resized(400, 240))), "");
    expect_pixels(shown);

    paper.discard_output();
    // The printer will not come free by itself, so nothing but Esc can end this wait.
    paper.be_busy_for(printer::forever);
    press_at_once("P");
    wait_for_over_picture("Printing file - Please wait");
    screenshot("printing_wait");
    const std::uint32_t asked = ticks();
    press_at_once("Esc");
    press_at_once("Esc");
    wait_for_over_picture("Cannot print this file");
    // The wait has to end within about half a second of the first Esc.
    EXPECT_LT(ticks() - asked, 9U);
    // Gives an Esc that was left over the time to do its harm before the box is looked for again.
    wait_ticks(5);
    // The second Esc is not left to take the box away.
    wait_for_over_picture("Cannot print this file");
    press("Esc");
    expect_pixels(shown);
    EXPECT_THAT(paper.output(), testing::IsEmpty());
}

TEST_F(viewer_printing, is_refused_when_the_settings_leave_it_out) {
    const image picture = put_picture("CAT.PCX", 200, 120, 2);
    boot();
    printer paper(*this);
    install([](records::settings_body& settings) {
        // Set directly and not by hook_print_screen, which would switch printing on as well.
        settings.hot_key_table.hot_key_method.set(records::hot_key_source::print_screen);
    });
    view("CAT");
    const image shown = pixels();
    press("P");
    wait_for_over_picture("Image print is switched off");
    press("Esc");
    expect_pixels(shown);
    press("PrintScreen");
    // There is nothing to wait for when a key must have no effect, so it is given some time before
    // screen and printer are checked.
    wait_ticks(10);
    EXPECT_EQ(difference(pixels(), shown), "");
    EXPECT_THAT(paper.output(), testing::IsEmpty());
}

using print_screen_in = viewer_scenario_for<screen_mode>;

TEST_P(print_screen_in, prints_the_lit_pixels_of_a_two_colour_screen_only) {
    const screen_mode mode = GetParam();
    const image picture = put_picture("CAT.PCX", mode.width, mode.height, mode.colours);
    boot({.adaptor = mode.adaptor, .cycles = 60'000});
    printer paper(*this);
    // The layout comes first and the printing is added to the same settings.
    install([&](records::settings_body& settings) {
        only_layout(mode)(settings);
        hook_print_screen(settings);
    });
    const auto expect_print = [&] {
        expect_pixels(picture);
        // The second call must not find the page's end of the first job and take it for its own.
        paper.discard_output();
        press("PrintScreen");
        if (mode.colours == 2) {
            wait_until([&] { return as_text(paper.output()).find("\033*rB") != std::string::npos; }, "the page's end");
            // Compared without negative_of: here the lit pixels become ink, unlike in a print from
            // the viewer.
            EXPECT_EQ(difference(ink_of(paper.output(), mode.width), picture), "");
        } else {
            wait_ticks(10);
            EXPECT_THAT(paper.output(), testing::IsEmpty());
        }
        wait_ticks(10);
        // The screen is looked at again after a pause, so that a change which comes late is
        // noticed too.
        expect_pixels(picture);
    };
    view("CAT");
    expect_print();
    press("Esc");
    // The same key is tried over a program's own screen, after the viewer has been left.
    start_graphics_program(mode, "CAT.PCX");
    expect_print();
}

RUN_ON_ADAPTORS(print_screen_in, screen_mode{adaptor::hercules, 0x09, 720, 348, 2},
                screen_mode{adaptor::vga, 0x11, 640, 480, 2}, screen_mode{adaptor::vga, 0x13, 320, 200, 256});

} // namespace
