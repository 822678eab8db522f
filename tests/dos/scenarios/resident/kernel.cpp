#include "fixture.h"
#include "rig/bios_data.h"

namespace {

using namespace rig;
using records::hot_key_function;
using records::option;
using records::poll_method;

const image cat(64, 40, [](int x, int y) { return standard_colour((x ^ y) % 16); });
constexpr std::string_view menu_item = "Grab screen image";

/// Adds a hot key, stored as the configuration stores it.
settings_change with_hot_key(pc::scan_code key, pc::shift_state shift, hot_key_function function) {
    return [=](records::settings_body& settings) {
        records::hot_key_table& table = settings.hot_key_table;
        table.hot_key[table.hot_key_count++] = {key, shift, function, 0};
    };
}

class kernel : public resident_scenario {
protected:
    kernel() { put("CAT.PCX", to_pcx(cat, {"-planes=4"})); }

    /// Without the program underneath having any part in it.
    void write_on_screen(std::string_view text) {
        bytes cells;
        for (const char character : text)
            cells.insert(cells.end(), {std::uint8_t(character), 0x07});
        guest().write(linear(0xB800), cells);
    }

    void wait_for_graphics() {
        wait_until([&] { return video_mode() > 7; }, "a picture");
        settle();
    }
};

class reading_keys : public kernel, public testing::WithParamInterface<char> {};

TEST_P(reading_keys, a_program_is_unharmed_by_a_picture_and_sees_only_its_own_key) {
    boot();
    strict_dos dos(*this);
    install();
    const auto before = resources();
    run("ECHO Picture: CAT");
    start(std::string("INTACT ") + GetParam());
    wait_until([&] { return screen().attribute_of("CAT") == 0x87; }, "the highlight");
    const text_screen underneath = screen();

    press("Alt-V");
    wait_for_graphics();
    press("R", "Esc", "Esc");
    wait_for_screen(underneath);
    press("a");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_TRUE(shows(GetParam() == 'D' ? "0061" : "1E61"));
    EXPECT_EQ(dos.reentries(), 0);
    EXPECT_EQ(resources(), before);
}

INSTANTIATE_TEST_SUITE_P(by, reading_keys, testing::Values('B', 'E', 'D'),
                         [](const auto& instance) { return std::string(1, instance.param); });

TEST_F(kernel, a_hot_key_acts_once_however_the_program_reads_it) {
    boot_and_install();
    for (const std::string command : {"KEYS P", "KEYS D"}) {
        run("CLS");
        start(command);
        press("Alt-Q");
        wait_for(menu_item);
        press("Alt-Q", "Esc", "x");
        EXPECT_FALSE(shows(menu_item));
        EXPECT_THAT(screen().line(cursor().row), testing::MatchesRegex("..78")) << command;
        press("Esc");
        wait_for_exit();
    }
}

// The program finds the hot key in the buffer after its Alt has been let go.
TEST_F(kernel, a_hot_key_never_reaches_a_program_that_looks_for_keys_only_now_and_then) {
    boot();
    strict_dos dos(*this);
    install();
    run("CLS");
    start("KEYS W");
    for (int time = 0; time < 3; ++time) {
        press_at_once("Alt-Q", modifiers_held::no_longer);
        wait_for(menu_item);
        press("Esc");
        wait_for_absence(menu_item);
    }
    press("a");
    wait_for("0061");
    press("Esc");
    wait_for_exit();
    EXPECT_FALSE(shows("0010") || shows("001B")) << screen();
    EXPECT_EQ(dos.reentries(), 0);
}

TEST_F(kernel, a_break_inside_a_pop_up_stays_there) {
    boot();
    strict_dos dos(*this);
    install();
    run("CLS");
    const auto before = resources();
    start("INTACT D");
    press("Alt-Q");
    wait_for(menu_item);
    press_ctrl_break();
    press("Ctrl-c", "Esc");
    wait_for_absence(menu_item);
    press("a");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_TRUE(shows("0061"));
    EXPECT_EQ(dos.breaks(), 0);
    EXPECT_EQ(dos.reentries(), 0);
    EXPECT_EQ(resources(), before);
}

TEST_F(kernel, hot_keys_fire_by_their_base_key) {
    using enum pc::shift_key;
    boot_and_install({}, [](auto& settings) {
        with_hot_key(pc::scan_code::f1, ctrl, hot_key_function::menu)(settings);
        with_hot_key(pc::scan_code::digit_1, alt, hot_key_function::menu)(settings);
        with_hot_key(pc::scan_code::page_up, ctrl, hot_key_function::menu)(settings);
        with_hot_key(pc::scan_code::f2, {left_shift, right_shift}, hot_key_function::menu)(settings);
    });
    start("INTACT E");
    for (const auto key : {"Ctrl-F1", "Alt-1", "Ctrl-PgUp", "Shift-F2"}) {
        press(key);
        wait_for(menu_item);
        press("Esc");
    }
    press("Ctrl-F2");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_TRUE(shows("5F00"));
}

// A keyboard driver stores the keys that it makes as the BIOS's function 05h does, and leaves the shift flags as
// they are: AltGr is the right Alt.
TEST_F(kernel, a_key_with_a_character_of_its_own_reaches_the_program_whatever_is_held) {
    constexpr std::uint16_t store_key = 0x0500;
    constexpr std::uint8_t alt = 0x08;
    boot_and_install();
    run("CLS");
    start("KEYS E");
    const std::uint8_t locks = guest().peek<std::uint8_t>(bios_data::shift_flags);
    const auto type = [&](std::uint16_t key, std::uint8_t held) {
        guest().poke(bios_data::shift_flags, std::uint8_t(locks | held));
        guest().interrupt(0x16, {.ax = store_key, .cx = key});
    };
    type(0x10E0, 0); // a letter of code page 866 on Q
    wait_for("10E0");
    type(0x1040, alt); // the at sign of AltGr with Q on a German keyboard
    wait_for("1040");
    type(0x1000, alt);
    wait_for(menu_item);
    guest().poke(bios_data::shift_flags, locks);
    press("Esc", "Esc");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_EQ(screen().line_with("10E0"), "10E0 1040");
}

TEST_F(kernel, inside_dos_the_inspector_is_dropped_and_a_failing_drive_is_silent) {
    boot();
    strict_dos dos(*this);
    install(with_hot_key(pc::scan_code::s, pc::shift_key::alt, hot_key_function::point_and_shoot));
    dos.set_drive_a_ready(false);
    run("ECHO Picture: A:CAT");
    start("LINE");
    press("Alt-S");
    wait_ticks(5);
    EXPECT_FALSE(shows("Col "));
    type("x\n");
    wait_for_exit();

    start("KEYS D");
    press("Alt-V");
    wait_for("Drive A is not ready");
    EXPECT_GT(dos.critical_errors(), 0);
    EXPECT_FALSE(shows("Abort"));
    EXPECT_EQ(dos.reentries(), 0);
}

TEST_F(kernel, the_keyboard_watch_shows_a_new_name_once) {
    put("CARD.TXT", "Picture: CAT\r\n");
    boot_and_install({}, with_auto_view(poll_method::keyboard));
    start("TYPE CARD.TXT");
    wait_for_graphics();
    press("x");
    wait_for("C:\\>x");
    wait_ticks(5);
    EXPECT_EQ(screen().attribute_of("CAT"), 0x87);
}

class timer_watch : public kernel, public testing::WithParamInterface<char> {};

TEST_P(timer_watch, shows_a_name_passively_while_clock_and_keyboard_run) {
    boot();
    strict_dos dos(*this);
    install(with_auto_view(poll_method::timer));
    run("CLS");
    start(std::string("INTACT ") + GetParam());
    settle();
    write_on_screen("see cat.pcx ");
    wait_for_graphics();
    wait_ticks(3);
    press("a");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_TRUE(shows("61"));
    EXPECT_EQ(dos.reentries(), 0);
}

INSTANTIATE_TEST_SUITE_P(over, timer_watch, testing::Values('S', 'B', 'D'),
                         [](const auto& instance) { return std::string(1, instance.param); });

TEST_F(kernel, instant_watch_views_a_name_while_the_watch_is_off) {
    boot_and_install({}, [](auto& settings) {
        settings.general_options.clear(option::watch);
        settings.watch_options.item[0].comp_options = records::comp_option::ignore_case;
        with_hot_key(pc::scan_code::w, pc::shift_key::alt, hot_key_function::watch)(settings);
    });
    run("ECHO Pa pi pICTURE: CAT");
    wait_ticks(3);
    EXPECT_EQ(screen().attribute_of("CAT"), 0x07);
    press("Alt-W");
    wait_for_graphics();
    press("Esc");

    run("CLS");
    run("ECHO Picture: DOG");
    press("Alt-W");
    wait_for("Cannot find PCX file");
    press("Esc");
    wait_for_absence("Cannot find PCX file");
}

TEST_F(kernel, print_screen_prints_graphics_under_a_program_and_under_the_viewer) {
    put("INK.PCX", to_pcx(cat.in_black_and_white()));
    boot();
    printer paper(*this);
    install([](auto& settings) {
        settings.driver_options.set(records::driver::print);
        settings.hot_key_table.hot_key_method.set(records::hot_key_source::print_screen);
    });
    const auto print_a_page = [&] {
        paper.discard_output();
        press("PrintScreen");
        wait_until([&] { return as_text(paper.output()).ends_with('\f'); }, "the end of the page");
    };
    press("PrintScreen");
    EXPECT_EQ(paper.output(), bytes{}) << "a text screen is left to the BIOS";

    run("ECHO Picture: INK");
    press("Alt-V");
    wait_for_graphics();
    print_a_page();
    press("Esc");

    start("KEYS");
    set_video_mode(0x06);
    print_a_page();
}

/// A way in which a program waits for a key, as INTACT takes it on its command line.
struct key_wait {
    std::string name;
    char mode;
    std::string printed; ///< for "a"
    bool reads_a_line = false;
    /// In the BIOS, having asked for the key before the test writes on the screen. A watch paced by the keyboard
    /// looks at the screen only when the program asks, and so sees the name after a hot key's action.
    bool blocks = false;
};

/// And what paces the watch.
class waiting_for_a_key : public kernel, public testing::WithParamInterface<std::tuple<key_wait, poll_method>> {
protected:
    const key_wait& way() const { return std::get<key_wait>(GetParam()); }

    void type_the_key() {
        press("a");
        if (way().reads_a_line)
            press("Enter");
    }
};

TEST_P(waiting_for_a_key, a_program_has_every_action_come_up_over_it_and_is_unharmed) {
    boot();
    strict_dos dos(*this);
    install(with_auto_view(std::get<poll_method>(GetParam())));
    run("CLS");
    start(std::string("INTACT ") + way().mode);
    settle();

    press("Alt-Q");
    wait_for(menu_item);
    press("h");
    wait_for("Press ESC key to continue...");
    press("Esc", "f");
    wait_for("►");
    press("Esc");
    wait_for_absence(menu_item);
    press("Alt-G");
    wait_for("Screen grabbed to file");
    press("Esc");
    write_on_screen("see cat.pcx ");
    if (way().blocks && std::get<poll_method>(GetParam()) == poll_method::keyboard)
        press("Alt-Q", "Esc");
    wait_for_graphics();
    press("Esc");
    wait_for_mode(3);
    press("Alt-V");
    wait_for_graphics();
    press("Esc");
    wait_for_mode(3);

    type_the_key();
    EXPECT_EQ(wait_for_exit(), 0) << "the bits of harm";
    EXPECT_TRUE(shows(way().printed));
    EXPECT_TRUE(exists("GRAB0001.LVT"));
    EXPECT_EQ(dos.reentries(), 0);
    EXPECT_FALSE(resident_block(*this).pending);
}

INSTANTIATE_TEST_SUITE_P(
    by, waiting_for_a_key,
    testing::Combine(testing::Values(key_wait{.name = "bios_read", .mode = 'B', .printed = "1E61", .blocks = true},
                                     key_wait{"bios_status", 'P', "1E61"}, key_wait{"enhanced_status", 'E', "1E61"},
                                     key_wait{"dos_01", '1', "0061"}, key_wait{"dos_06", '6', "0061"},
                                     key_wait{"dos_07", '7', "0061"}, key_wait{"dos_08", 'D', "0061"},
                                     key_wait{"dos_0a", 'L', "0061", true}, key_wait{"dos_0b", 'C', "0061"}),
                     testing::Values(poll_method::keyboard, poll_method::timer)),
    [](const auto& instance) {
        const bool by_keys = std::get<poll_method>(instance.param) == poll_method::keyboard;
        return std::get<key_wait>(instance.param).name + (by_keys ? "_paced_by_keys" : "_paced_by_ticks");
    });

/// How a program that reads a line through its handle ends, as LINE takes it on its command line, and whether a batch
/// runs another program after it.
struct line_reader {
    std::string name;
    std::string command;
    int exit_code; ///< when the line is "x"
    bool then_another = false;
    bool idle_calls = false; ///< DOS says that it is idle while it reads the line
    std::string driver = {}; ///< resident beneath, and calling DOS within the read: NEST and its command line
};

class reading_a_line : public kernel, public testing::WithParamInterface<line_reader> {};

// DOS cannot be entered while it reads the line, so the menu waits for the line and comes up before the program goes
// on. It never comes up over the program that runs next, which may get the same PSP.
TEST_P(reading_a_line, the_menu_asked_for_meanwhile_comes_up_right_after_the_line) {
    put("NEXT.BAT", GetParam().command + "\r\nKEYS\r\n");
    boot();
    strict_dos dos(*this);
    if (GetParam().idle_calls)
        dos.call_idle_in_handle_reads();
    if (!GetParam().driver.empty())
        run(GetParam().driver);
    install();
    run("CLS");
    const auto before = resources();
    start(GetParam().then_another ? "NEXT" : GetParam().command);
    settle();
    press("Alt-Q");
    type("x");
    wait_ticks(5);
    EXPECT_FALSE(shows(menu_item)) << "amid the line";

    press("Enter");
    wait_for(menu_item);
    press("Esc");
    if (GetParam().then_another) {
        press("a");
        wait_for("1E61");
        EXPECT_FALSE(shows(menu_item)) << "over the next program";
        press("Esc");
    }
    EXPECT_EQ(wait_for_exit(), GetParam().then_another ? 0 : GetParam().exit_code);
    run("ECHO still here");
    EXPECT_TRUE(shows("still here"));
    const records::resident_block block = resident_block(*this);
    EXPECT_FALSE(block.pending);
    EXPECT_EQ(block.call_depth, 0);
    EXPECT_EQ(dos.reentries(), 0);
    EXPECT_EQ(resources(), before);
}

INSTANTIATE_TEST_SUITE_P(ending, reading_a_line,
                         testing::Values(line_reader{"by_4c", "LINE", 'x'}, line_reader{"by_int_20", "LINE T", 0},
                                         line_reader{"by_return", "LINE R", 0},
                                         line_reader{"by_4c_in_a_batch", "LINE", 'x', true},
                                         line_reader{"by_int_20_in_a_batch", "LINE T", 0, true},
                                         line_reader{"by_return_in_a_batch", "LINE R", 0, true},
                                         line_reader{"by_4c_with_dos_idle_meanwhile", "LINE", 'x', false, true}),
                         [](const auto& instance) { return instance.param.name; });

/// LINE under NEST, which takes the interrupt and the function on its command line.
line_reader under_driver(std::string name, std::string driver, bool idle_calls, bool then_another = false) {
    return {.name = std::move(name),
            .command = "LINE",
            .exit_code = 'x',
            .then_another = then_another,
            .idle_calls = idle_calls,
            .driver = "NEST " + driver};
}

// A driver that DOS asks for a key, or tells that it is idle, may call DOS from there. Only the strict DOS's own
// reading of the line says that it is idle.
INSTANTIATE_TEST_SUITE_P(under_a_driver, reading_a_line,
                         testing::Values(under_driver("calling_51h_for_keys", "16 51", false),
                                         under_driver("calling_62h_for_keys", "16 62", false),
                                         under_driver("calling_50h_for_keys", "16 50", false),
                                         under_driver("calling_62h_for_keys_in_an_idle_read", "16 62", true),
                                         under_driver("calling_51h_when_idle", "28 51", true),
                                         under_driver("calling_62h_when_idle", "28 62", true),
                                         under_driver("calling_50h_when_idle", "28 50", true),
                                         under_driver("calling_62h_when_idle_in_a_batch", "28 62", true, true)),
                         [](const auto& instance) { return instance.param.name; });

// Abort ends the program amid its call, which never returns. The next program's first call of DOS finds DOS in none.
TEST_F(kernel, a_program_ended_amid_a_file_function_keeps_no_pop_up_from_the_next) {
    boot();
    strict_dos dos(*this);
    dos.set_drive_a_ready(false);
    dos.answer_critical_errors(strict_dos::answer::abort);
    install();
    EXPECT_EQ(run("EXERCISE W"), 255);
    run("CLS");
    start("KEYS P");
    press("a");
    wait_for("1E61");
    press("Alt-Q");
    wait_for(menu_item);
    press("Esc");
    wait_for_absence(menu_item);
    press("Esc");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_EQ(resident_block(*this).call_depth, 0);
}

TEST_F(kernel, a_program_that_reads_line_after_line_gets_every_key_typed_for_it) {
    boot();
    strict_dos dos(*this);
    install();
    run("CLS");
    start("LINE N");
    settle();
    type("a\n");
    for (const char* line : {"bcd", "efg"}) {
        press("Alt-Q");
        type(line);
        wait_ticks(5);
        ASSERT_FALSE(shows(menu_item)) << "amid " << line;
        press("Enter");
        wait_for(menu_item);
        EXPECT_FALSE(screen().line(screen().locate(line).row + 1).starts_with(line[0])) << "the program went on first";
        press("Esc");
        wait_for_absence(menu_item);
    }
    type("h\n.\n");
    EXPECT_EQ(wait_for_exit(), 4);
    // Each line's echo follows the first character of the line before, which the program prints.
    EXPECT_TRUE(shows("abcd") && shows("befg") && shows("eh")) << screen();
    EXPECT_EQ(dos.reentries(), 0);
}

TEST_F(kernel, the_view_hot_key_pressed_during_a_line_finds_the_name_where_the_line_has_scrolled_it) {
    std::string tall;
    for (int row = 0; row < 30; ++row)
        tall += "-\r\n";
    put("TALL.TXT", tall + "Picture: CAT\r\n");
    boot();
    strict_dos dos(*this);
    install();
    run("TYPE TALL.TXT");
    start("LINE");
    settle();
    const int marked_row = screen().locate("CAT").row;
    EXPECT_EQ(screen().attribute_of("CAT"), 0x87);
    press("Alt-V");
    type("x\n");
    wait_for_graphics();
    press("Esc");
    EXPECT_EQ(wait_for_exit(), 'x');
    EXPECT_EQ(screen().locate("Picture: CAT").row, marked_row - 2) << "moved by the line and by the prompt";
    EXPECT_EQ(dos.reentries(), 0);
}

class line_watch : public kernel, public testing::WithParamInterface<poll_method> {};

// Finding and marking a name needs no DOS; showing its file does.
TEST_P(line_watch, marks_a_name_while_dos_reads_a_line_and_shows_it_once_the_line_is_in) {
    boot();
    strict_dos dos(*this);
    install(with_auto_view(GetParam()));
    run("CLS");
    start("LINE");
    settle();
    write_on_screen("see cat.pcx ");
    wait_until([&] { return screen().attribute_of("cat.pcx") == 0x87; }, "the highlight");
    EXPECT_EQ(video_mode(), 3);

    type("x\n");
    wait_for_graphics();
    press("Esc");
    EXPECT_EQ(wait_for_exit(), 'x');
    EXPECT_EQ(dos.reentries(), 0);
}

INSTANTIATE_TEST_SUITE_P(paced_by, line_watch, testing::Values(poll_method::keyboard, poll_method::timer),
                         [](const auto& instance) {
                             return instance.param == poll_method::keyboard ? "keys" : "ticks";
                         });

TEST_F(kernel, auto_view_passes_over_a_name_as_it_is_typed_and_shows_it_once_whole) {
    put("TULIP.PCX", to_pcx(cat, {"-planes=4"}));
    boot_and_install({}, with_auto_view(poll_method::keyboard));
    run("CLS");
    for (const char key : std::string_view("ECHO Picture: TULI")) {
        type({&key, 1});
        wait_ticks(3); // a person's pace, at which the watch scans between any two keys
        ASSERT_EQ(video_mode(), 3);
        ASSERT_FALSE(shows("Cannot find")) << "after " << key;
    }
    press("P");
    wait_for_graphics();
    type(" R"); // the first ends the view, and both are the program's
    wait_for("C:\\>ECHO Picture: TULIP R");
    press("Enter");
    wait_for_exit();
    wait_ticks(5);
    EXPECT_EQ(video_mode(), 3) << "the same name again";
}

TEST_F(kernel, an_auto_view_that_fails_leaves_the_next_key_to_the_program) {
    put("BAD.PCX", "");
    boot_and_install({}, with_auto_view(poll_method::keyboard));
    run("CLS");
    type("ECHO Picture: BAD");
    wait_for("Error reading PCX header");
    EXPECT_FALSE(shows("Press ESC"));
    type("S");
    wait_for("C:\\>ECHO Picture: BADS");
    EXPECT_FALSE(shows("Error reading"));
}

TEST_F(kernel, the_watch_leaves_hercules_graphics_alone) {
    constexpr std::uint8_t timing[] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03};
    boot({.adaptor = adaptor::hercules});
    // A watch that is paced would program the card's controller between the rig's two steps for each register.
    install([](auto& settings) {
        settings.general_options.clear(option::watch);
        with_hot_key(pc::scan_code::w, pc::shift_key::alt, hot_key_function::watch)(settings);
    });
    start("KEYS");
    settle();
    guest().write_port(0x3BF, 0x01);
    for (std::uint8_t index = 0; index < std::size(timing); ++index) {
        guest().write_port(0x3B4, index);
        guest().write_port(0x3B5, timing[index]);
    }
    guest().write_port(0x3B8, 0x0A);
    const address bitmap = linear(0xB000);
    bytes pixels(2000, 0);
    for (std::size_t i = 0; i < pixels.size(); i += 2)
        pixels[i] = "Picture: CAT "[i / 2 % 13];
    guest().write(bitmap, pixels);

    press("Alt-W");
    wait_ticks(5);
    EXPECT_EQ(guest().read(bitmap, pixels.size()), pixels);
}

} // namespace
