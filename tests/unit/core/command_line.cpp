/*
 * Tests run from the splitting of a command tail into tokens, through numbers and shortened
 * keywords, to whole lines given to run_command_line. A line ends in a run_plan, in changes to the
 * global Data and in printed text, and the tests compare all three. A refused line (is_given_up)
 * must leave Data byte for byte as it was, whereas a line that is accepted but cannot be carried
 * out sets has_failed. Tests on command_line find a resident block, while those on main_program
 * run without one and start from an empty Data. Since printed() empties the output, each check
 * sees only the text since the last one.
 */
#include "core/command_line.h"

#include "core/argument_scanner.h"
#include "core/fixture.h"

#include <limits>

namespace core {
namespace {

constexpr std::uint16_t block_segment = 0x0900;
constexpr std::uint16_t resident_data = 0x0700;

/// Under an LVTSR that waits for LVMAIN's verdict.
class command_line : public main_program {
protected:
    // The base constructor has already searched and got 0xFF from function 0x2B. The block has to
    // be in place and the function replaced before tsr_find is called again, or the tests would
    // still run without a resident part.
    command_line() {
        auto& block = *reinterpret_cast<records::resident_block*>(at(pc::far_at(block_segment)));
        block = {.interface_version = records::current_interface_version, .data_segment = resident_data};
        functions[0x2B] = [](pc::registers& call) { call = {.ax = 2, .es = block_segment}; };
        tsr_find();
    }
};
using records::driver;

TEST(argument_scanner, cuts_tokens_at_blanks_and_commas_outside_quotes) {
    // Blanks run together, but each comma ends a token, so "a,,b," gives an empty token between a
    // and b and none after the last comma. A closing quote also ends its token: the x right after
    // "it's" stands alone. The other kind of quote is plain text inside a quoted token, and a
    // quote left open runs to the end of the tail.
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {" \t", {}},
        {"  a\tb , c,d ", {"a", "b", "c", "d"}},
        {"a,,b,", {"a", "", "b"}},
        {"'my pic',\"it's\"x ''", {"my pic", "it's", "x", ""}},
        {"a \"open, to the end", {"a", "open, to the end"}},
    };
    for (const auto& [tail, expected] : cases) {
        std::vector<std::string_view> tokens;
        for (argument_scanner scanner(tail); !scanner.at_end();)
            tokens.push_back(scanner.take());
        EXPECT_EQ(tokens, expected) << tail;
    }
}

TEST(argument_scanner, reads_numbers_in_four_radixes) {
    // All six spell 2000: without a letter or with D in decimal, 7D0H as 7*256 + 13*16, 3720O as
    // 3*512 + 7*64 + 2*8, and the last in binary. The case of the letters does not matter.
    for (const char* text : {"2000", "+2000d", "7D0H", "7d0h", "3720O", "11111010000B"})
        EXPECT_EQ(parse_number(text), 2000) << text;
    // FF lacks its H, H has no digits, and 12B, 8O and 1GH hold a digit that their radix does not
    // have. These give nullopt, while the numbers below that are merely too large give the
    // greatest int, so a caller can tell "not a number" from "out of range".
    for (const char* text : {"FF", "H", "12B", "8O", "1.5", "1GH"})
        EXPECT_EQ(parse_number(text), std::nullopt) << text;
    // Wrapped, the first would be 2000.
    for (const char* text : {"4294969296", "7FFFFFFFH", "80000000H"})
        EXPECT_EQ(parse_number(text), std::numeric_limits<int>::max()) << text;
}

TEST(argument_scanner, lets_the_small_letters_of_a_keyword_be_left_out) {
    // The capitals must all appear, in order, while small letters may be skipped. So cfg is enough
    // for ConFiGure, but CONF lacks the G, and CONFIGURES has a letter too many. SS fits Status
    // through its last s. The empty name fits nothing, since it lacks even the first capital.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"ConFiGure", "cfg", true},
        {"ConFiGure", "CNFG", true},
        {"ConFiGure", "Configure", true},
        {"ConFiGure", "CONF", false},
        {"ConFiGure", "CONFIGURES", false},
        {"Set_RES", "S_RES", true},
        {"Set_RES", "SET", false},
        {"NoFastText", "NFT", true},
        {"Status", "SS", true},
        {"Install", "INI", false},
        {"Install", "", false},
    };
    for (const auto& [keyword, name, matches] : cases)
        EXPECT_EQ(keyword_matches(keyword, name), matches) << keyword << ' ' << name;
}

TEST_F(command_line, refuses_a_line_with_any_fault_whole_and_tells_every_fault) {
    // The later of two options decides on the screens: /SETUP after /inst opens them, and -i after
    // /SETUP does not. Numbers are tried at both ends of their range, 0 and 9999 for /EMS. 65536
    // and 70000 would look valid if they were cut to 16 bits, as 0 and 4464. The %s must come out
    // as typed, which shows that the line is not used as a format.
    const struct {
        std::string_view tail;
        bool opens_screens;
        bool installs;
        bool is_refused;
        std::string_view output;
    } cases[] = {
        {"", true, false, false, ""},
        {"/Mono extra", true, false, false, ""},
        {"/inst /SETUP", true, true, false, ""},
        {"/SETUP -i", false, true, false, ""},
        {"/i /EMS 9999 /EMS 0 /P 0 2 /P 3,1", false, true, false, ""},
        {"foo,,bar /i", false, false, true, "Invalid argument: foo  bar \n"},
        {"/ems=2000 %s", false, false, true, "Invalid argument: /EMS=2000 %s \n"},
        {"/i /NoEMS /EMS abc", false, false, true, "Invalid argument: /EMS abc \n"},
        {"/i /EMS '5'", false, false, true, "Invalid argument: 5 \n"},
        {"/nft /i", false, false, true, "/NoFastText only valid when used with /Install\n"},
        {"/i /NoEMS /P 2", false, false, true, "You may not specify a port without also specifying a printer type.\n"},
        {"/i /P 4 1", false, false, true, "Printer port must be between 1 and 3.\n"},
        {"/i /P 3 3", false, false, true, "Valid printer types are: 1=LaserJet, 2=Dot Matrix.\n"},
        {"/i /EMS 65536 /NoGrab /EMS 4294969296 /SRES KNOT.PCX 640 70000", false, false, true,
         "/EMS takes a number of kilobytes from 0 to 9999.\n/EMS takes a number of kilobytes from 0 to 9999.\n"
         "/Set_RES takes a width and a height from 0 to 65535.\n"},
        {"/SRES KNOT.PCX abc def", false, false, true, "Invalid argument: abc def \n"},
        {"/V /INFO /SRES", false, false, true,
         "View requires the name of an image to display.\nINFO requires a file specification or wildcard.\n"
         "Set_RES requires a PCX file name.\n"},
    };
    for (const auto& expected : cases) {
        // Every case starts from the defaults, as an accepted line before it may have changed
        // Data.
        set_defaults();
        const std::string before = bytes_of(Data);
        const run_plan plan = run_command_line(expected.tail);
        EXPECT_EQ(plan.opens_screens, expected.opens_screens) << expected.tail;
        EXPECT_EQ(plan.installs, expected.installs) << expected.tail;
        EXPECT_EQ(plan.is_given_up, expected.is_refused) << expected.tail;
        EXPECT_FALSE(plan.has_failed) << expected.tail;
        EXPECT_EQ(printed(), expected.output);
        // In "/i /EMS 65536 /NoGrab ..." the /NoGrab is sound, yet it must not take effect either.
        // This comparison would find it if options were applied as they are met.
        if (expected.is_refused) {
            EXPECT_EQ(bytes_of(Data), before) << expected.tail;
        }
    }
}

TEST_F(command_line, applies_the_options_of_install) {
    set_defaults();
    // A comma separates an option from its value as a blank does, and 200H is 512. The printer's
    // type 2 is the dot matrix.
    run_command_line("/Install /EMS,200H /NoGrab /NoFastText /Printer 0 2");
    EXPECT_EQ(Data.max_ems, 512);
    EXPECT_EQ(Data.driver_options, runtime::flags(driver::print, driver::view));
    EXPECT_EQ(Data.printer_options.printer_port, 0);
    EXPECT_EQ(Data.printer_options.printer_type, records::printer_kind::dot_matrix);

    // No defaults are set in between, so this line has to undo the first one. /EMS without a
    // number gives 3000 after /NoEMS, and /NoPrinter takes the print flag away but keeps the port,
    // which counts from 0 in the record: 3 is stored as 2.
    run_command_line("/Install /NoEMS /EMS /Grab /FastText /Printer 3 1 /NoPrinter");
    EXPECT_EQ(Data.max_ems, 3000);
    EXPECT_EQ(Data.driver_options, runtime::flags(driver::grab, driver::fast_text, driver::view));
    EXPECT_EQ(Data.printer_options.printer_port, 2);
}

// The base fixture has no resident part and an all-zero Data, so each keyword is well formed but
// lacks what it works on.
TEST_F(main_program, fails_the_keywords_that_need_a_resident_part_or_settings_without_them) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/Install /EMS 200", "**** Error: Lumivant TSR not found in memory!\n\n"},
        {"/View 'my pic' set", "View of file my pic requires resident Lumivant to be loaded.\n"},
        {"/IG", "Cannot initialize graphics hardware until configuration is read.\n"},
    };
    for (const auto& [tail, output] : cases) {
        const run_plan plan = run_command_line(tail);
        EXPECT_TRUE(plan.has_failed && !plan.installs) << tail;
        EXPECT_EQ(printed(), output);
    }
    // The 200 of the failed /Install must not have reached the settings.
    EXPECT_EQ(Data.max_ems, 0);
}

// DOS counts 127 characters in a line that it has cut, whatever it stores, and 126 at most in one that it has not.
TEST_F(main_program, refuses_a_line_that_dos_has_cut) {
    // The same segment that the fixture's function 0x51 reports, so that run_own_command_line
    // finds the tail poked here.
    constexpr std::uint16_t psp = 0x1000;
    for (const std::size_t length : {127, 126}) {
        // " /Read " has 7 characters, and with 119 letters the tail is 126 long, the most that is
        // accepted. The NUL fills the 127th place.
        const std::string tail = " /Read " + std::string(119, 'n') + (length == 127 ? std::string(1, '\0') : "");
        pc::poke8(pc::far_at(psp, pc::psp_command_tail), std::uint8_t(length));
        std::memcpy(at(pc::far_at(psp, pc::psp_command_tail + 1), tail.size()), tail.data(), tail.size());
        const run_plan plan = run_own_command_line();
        EXPECT_EQ(plan.is_given_up, length == 127);
        // The line of 126 is accepted and then fails, since there is no settings file of that
        // name. The output of both passes is checked together below.
        EXPECT_EQ(plan.has_failed, length == 126);
    }
    EXPECT_THAT(printed(), testing::StartsWith("Command line too long: DOS passes no more than 126 characters.\n"
                                               "Retrieving settings from file nnn"));
}

TEST_F(main_program, says_so_when_memory_is_short_for_the_names_of_the_files) {
    // A DOS search writes its record to the transfer area, and the name of the file stands 30
    // bytes into it.
    constexpr std::uint16_t name_in_entry = 30;
    constexpr std::uint16_t no_more_files = 18;
    pc::far_pointer transfer_area{};
    // Function 0x1A sets the transfer area and 0x2F reports it. The address is remembered so that
    // the search below writes its result where the program will look.
    functions[0x1A] = [&](pc::registers& call) { transfer_area = pc::far_at(call.ds, call.dx); };
    functions[0x2F] = [&](pc::registers& call) {
        call.es = transfer_area.segment;
        call.bx = transfer_area.offset;
    };
    // Six bytes, as the terminator of A.PCX belongs to the name.
    functions[0x4E] = [&](pc::registers&) { std::memcpy(at(transfer_area + name_in_entry, 6), "A.PCX", 6); };
    functions[0x4F] = [](pc::registers& call) { fail(call, pc::dos_error(no_more_files)); };
    set_defaults();
    // One matching file is found, but with memory ending here there is no room to keep its name.
    // Both keywords that take a wildcard must report that.
    end_of_memory = 0x2000;
    for (const std::string_view tail : {"/INFO *.PCX", "/SRES *.PCX"}) {
        EXPECT_TRUE(run_command_line(tail).has_failed) << tail;
        EXPECT_THAT(printed(),
                    testing::StartsWith("Not enough memory for the names of all the files matching *.PCX.\n"));
    }
}

} // namespace
} // namespace core
