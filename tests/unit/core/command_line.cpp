#include "core/command_line.h"

#include "core/argument_scanner.h"
#include "core/fixture.h"

namespace core {
namespace {

using command_line = main_program;
using records::driver;

TEST(argument_scanner, cuts_tokens_at_blanks_and_commas_outside_quotes) {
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
    for (const char* text : {"2000", "+2000d", "7D0H", "7d0h", "3720O", "11111010000B", "4294969296"})
        EXPECT_EQ(parse_number(text), 2000) << text;
    for (const char* text : {"FF", "H", "12B", "8O", "1.5", "1GH"})
        EXPECT_EQ(parse_number(text), std::nullopt) << text;
}

TEST(argument_scanner, lets_the_small_letters_of_a_keyword_be_left_out) {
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

TEST_F(command_line, says_what_is_wrong_and_decides_on_screens_and_installation) {
    const struct {
        std::string_view tail;
        bool opens_screens;
        bool installs;
        std::string_view output;
    } cases[] = {
        {"", true, false, ""},
        {"/Mono extra", true, false, ""},
        {"/inst /SETUP", true, true, ""},
        {"/SETUP -i", false, true, ""},
        {"foo,,bar /i", false, true, "Invalid argument: foo  bar \n"},
        {"/ems=2000 %s", false, false, "Invalid argument: /EMS=2000 %s \n"},
        {"/i /EMS abc", false, true, "Invalid argument: /EMS abc \n"},
        {"/i /EMS '5'", false, true, "Invalid argument: 5 \n"},
        {"/nft /i", false, true, "/NoFastText only valid when used with /Install\n"},
        {"/i /P 2", false, false, "You may not specify a port without also specifying a printer type.\n"},
        {"/i /P 4 1", false, false, "Printer port must be between 1 and 3.\n"},
        {"/i /P 3 3", false, false, "Valid printer types are: 1=LaserJet, 2=Dot Matrix.\n"},
        {"/V 'my pic' set", false, false, "View of file my pic requires resident Lumivant to be loaded.\n"},
        {"/V /INFO /SRES", false, false,
         "View requires the name of an image to display.\nINFO requires a file specification or wildcard.\n"
         "Set_RES requires a PCX file name.\n"},
    };
    for (const auto& expected : cases) {
        set_defaults();
        const run_plan plan = run_command_line(expected.tail);
        EXPECT_EQ(plan.opens_screens, expected.opens_screens) << expected.tail;
        EXPECT_EQ(plan.installs, expected.installs) << expected.tail;
        EXPECT_EQ(printed(), expected.output);
    }
}

TEST_F(command_line, applies_the_options_of_install) {
    set_defaults();
    run_command_line("/Install /EMS,200H /NoGrab /NoFastText /Printer 0 2");
    EXPECT_EQ(Data.max_ems, 512);
    EXPECT_EQ(Data.driver_options, runtime::flags(driver::print, driver::view));
    EXPECT_EQ(Data.printer_options.printer_port, 0);
    EXPECT_EQ(Data.printer_options.printer_type, records::printer_kind::dot_matrix);

    run_command_line("/NoEMS /Install /EMS /Grab /FastText /Printer 3 1 /NoPrinter");
    EXPECT_EQ(Data.max_ems, 3000);
    EXPECT_EQ(Data.driver_options, runtime::flags(driver::grab, driver::fast_text, driver::view));
    EXPECT_EQ(Data.printer_options.printer_port, 2);
}

} // namespace
} // namespace core
