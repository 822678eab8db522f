#include "core/command_line.h"

#include "core/argument_scanner.h"
#include "core/color_schemes.h"
#include "core/config_file.h"
#include "core/defaults.h"
#include "core/information.h"
#include "core/layouts.h"
#include "core/messages.h"
#include "core/resident_link.h"
#include "core/set_resolution.h"
#include "core/status.h"
#include "core/video_modes.h"
#include "core/view_requests.h"
#include "pc/aborts.h"
#include "pc/process.h"
#include "records/config_file.h"
#include "runtime/ascii.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

using records::driver;

constexpr int printer_ports = 3;
constexpr int printer_types = 2;
/// What a resolution word of a picture header holds.
constexpr int largest_resolution = 0xFFFF;

/// What the user typed after a keyword. An empty text or a 0 stands for a value that was not given.
struct given_values {
    std::array<std::string_view, 2> texts{};
    std::array<int, 2> numbers{};

    std::string_view text() const { return texts[0]; }
    std::string_view text_or(std::string_view fallback) const { return text().empty() ? fallback : text(); }
};

/// How many values a keyword reads after itself, texts first.
struct value_counts {
    std::uint8_t texts;
    std::uint8_t numbers;
};

/// A keyword that has no use for a text still swallows one.
constexpr value_counts a_text{1, 0};
constexpr value_counts two_texts{2, 0};
constexpr value_counts a_text_and_numbers{1, 2};
constexpr value_counts a_number{0, 1};
constexpr value_counts two_numbers{0, 2};

given_values read_values(value_counts counts, argument_scanner& arguments) {
    given_values given;
    for (unsigned index = 0; index < counts.texts; ++index)
        given.texts[index] = arguments.take_value();
    for (unsigned index = 0; index < counts.numbers; ++index)
        given.numbers[index] = arguments.take_number();
    return given;
}

struct command_line {
    argument_scanner arguments;
    run_plan plan{};
    bool install_seen = false;
    given_values given{};
};

void initialize(command_line&) {
    restore_defaults();
    clear_paths();
    print("Lumivant initialized to default values.\n");
}

void reset_graphics(command_line& line) {
    if (Data.revision == 0) {
        print("Cannot initialize graphics hardware until configuration is read.\n");
        line.plan.has_failed = true;
        return;
    }
    records::video_options& video = Data.global_options.video;
    video.adaptor = {};
    video.display_memory = 0;
    detect_adaptor();
    const bool is_forced = runtime::equal_ignoring_case(line.given.text(), "FORCE");
    match_layout_modes(video, is_forced ? oversized_layout::gets_smallest_mode : oversized_layout::loses_its_mode);
    default_colors(Data.color_scheme);
    print("Graphics adaptor reset.\n");
}

void read_settings(command_line& line) {
    const std::string_view name = line.given.text_or(records::default_config_name);
    info_message("Retrieving settings from file %s\n", name);
    line.plan.has_failed |= !read_config(name);
}

void write_settings(command_line& line) {
    const bool has_settings = Data.revision != 0;
    line.plan.has_failed |= !write_config(line.given.text_or(Data.config_path));
    if (!has_settings)
        print("Use /INIT or /Read before /Write.\n");
}

void list_files(command_line& line) { line.plan.has_failed |= !list_information(runtime::path(line.given.text())); }

void set_picture_resolution(command_line& line) {
    const resolution wanted{std::uint16_t(line.given.numbers[0]), std::uint16_t(line.given.numbers[1])};
    const resolution_outcome outcome = set_resolution(runtime::path(line.given.text()), wanted);
    print("%d files set.\n", outcome.set);
    line.plan.has_failed |= outcome.has_failed;
}

void view_files(command_line& line) {
    const std::string_view layout_set = line.given.texts[1];
    if (!tsr_present()) {
        print("View of file %s requires resident Lumivant to be loaded.\n", line.given.text());
        line.plan.has_failed = true;
    } else if (!view_from_command_line(line.given.text(),
                                       layout_set.empty() ? records::shell_layout_set : layout_set)) {
        line.plan.is_given_up = true;
    }
}

void install(command_line& line) {
    if (!require_tsr() || !tsr_may_install()) {
        line.plan.has_failed = true;
        return;
    }
    if (Data.install_state != records::install_state::not_installed) {
        print("Already resident...\n");
        return;
    }
    // Other settings than those asked for would be installed as if they were.
    if (Data.revision == 0 && !read_config(line.given.text_or(records::default_config_name))) {
        if (line.given.text().empty())
            print("LVTSR /INIT /Install installs Lumivant with new settings.\n");
        line.plan.has_failed = true;
        return;
    }
    line.install_seen = line.plan.installs = true;
}

void enable_printer(command_line& line) {
    const auto [port, type] = line.given.numbers;
    if (port != 0)
        Data.printer_options.printer_port = port - 1;
    if (type != 0)
        Data.printer_options.printer_type = records::printer_kind(type - 1);
    Data.driver_options.set(driver::print);
}

void limit_ems(command_line& line) {
    const int kilobytes = line.given.numbers[0];
    Data.max_ems = kilobytes != 0 ? kilobytes : default_max_ems;
}

template <driver Which, bool On> void switch_driver(command_line&) { Data.driver_options.set(Which, On); }

// Each check says what is wrong with the values, and then answers false.

bool has_name(const given_values& given, const char* complaint) {
    if (!given.text().empty())
        return true;
    print("%s", complaint);
    return false;
}

bool names_files(const given_values& given) {
    return has_name(given, "INFO requires a file specification or wildcard.\n");
}

bool names_pictures(const given_values& given) {
    if (!has_name(given, "Set_RES requires a PCX file name.\n"))
        return false;
    if (std::ranges::all_of(given.numbers, [](int side) { return side <= largest_resolution; }))
        return true;
    print("/Set_RES takes a width and a height from 0 to %d.\n", largest_resolution);
    return false;
}

bool names_a_view(const given_values& given) {
    return has_name(given, "View requires the name of an image to display.\n");
}

bool is_valid_ems(const given_values& given) {
    if (given.numbers[0] <= records::most_ems)
        return true;
    print("/EMS takes a number of kilobytes from 0 to %d.\n", records::most_ems);
    return false;
}

/// 0 stands for a value that was not given.
bool is_valid_printer(const given_values& given) {
    const auto [port, type] = given.numbers;
    if (port != 0 && type == 0)
        print("You may not specify a port without also specifying a printer type.\n");
    else if (port > printer_ports)
        print("Printer port must be between %d and %d.\n", 1, printer_ports);
    else if (type > printer_types)
        print("Valid printer types are: 1=LaserJet, 2=Dot Matrix.\n");
    else
        return true;
    return false;
}

enum class role : std::uint8_t {
    command,        ///< does its work in place of the screens
    screens_option, ///< leaves it to its action whether the screens open
    install,        ///< a command, and the one that the install options follow
    install_option, ///< a command that is valid only after Install
};

struct keyword {
    std::string_view name;
    core::role role;
    value_counts values;
    bool (*is_valid)(const given_values&); ///< null when any values will do
    void (*action)(command_line&);
};

/// The first that matches is meant.
constexpr keyword keywords[] = {
    {"INIT", role::command, a_text, nullptr, initialize},
    {"SETUP", role::screens_option, a_text, nullptr, [](command_line& line) { line.plan.opens_screens = true; }},
    {"InitGraphics", role::command, a_text, nullptr, reset_graphics},
    {"Mono", role::screens_option, a_text, nullptr, [](command_line& line) { line.plan.monochrome = true; }},
    {"Status", role::command, a_text, nullptr, [](command_line&) { show_status(); }},
    {"Read", role::command, a_text, nullptr, read_settings},
    {"ConFiGure", role::command, a_text, nullptr, read_settings},
    {"Write", role::command, a_text, nullptr, write_settings},
    {"INFOrmation", role::command, a_text, names_files, list_files},
    {"Set_RES", role::command, a_text_and_numbers, names_pictures, set_picture_resolution},
    {"View", role::command, two_texts, names_a_view, view_files},
    {"Install", role::install, a_text, nullptr, install},
    {"EMS", role::install_option, a_number, is_valid_ems, limit_ems},
    {"NoEMS", role::install_option, a_text, nullptr, [](command_line&) { Data.max_ems = 0; }},
    {"FastText", role::install_option, a_text, nullptr, switch_driver<driver::fast_text, true>},
    {"NoFastText", role::install_option, a_text, nullptr, switch_driver<driver::fast_text, false>},
    {"Grab", role::install_option, a_text, nullptr, switch_driver<driver::grab, true>},
    {"NoGrab", role::install_option, a_text, nullptr, switch_driver<driver::grab, false>},
    {"Printer", role::install_option, two_numbers, is_valid_printer, enable_printer},
    {"NoPrinter", role::install_option, a_text, nullptr, switch_driver<driver::print, false>},
};

/// A keyword whose first value is a number is not meant when a word that is no number follows it.
const keyword* find_keyword(std::string_view option, const argument_scanner& following) {
    if (option.empty())
        return nullptr;
    option.remove_prefix(1);
    for (const keyword& candidate : keywords)
        if (keyword_matches(candidate.name, option))
            return candidate.values.texts == 0 && following.at_malformed_number() ? nullptr : &candidate;
    return nullptr;
}

bool is_allowed(const keyword& chosen, command_line& line) {
    if (chosen.role == role::install)
        line.install_seen = true;
    if (chosen.role == role::install_option && !line.install_seen) {
        print("/%s only valid when used with /Install\n", chosen.name);
        return false;
    }
    return !chosen.is_valid || chosen.is_valid(line.given);
}

void carry_out(const keyword& chosen, command_line& line) {
    if (chosen.role != role::screens_option)
        line.plan.opens_screens = false;
    // Only an Install that found nothing to stop it lets its options act.
    if (chosen.role != role::install_option || line.install_seen)
        chosen.action(line);
}

/// Names the option, when there is one, and the words that follow it.
void refuse(std::string_view option, command_line& line) {
    print("Invalid argument: ");
    for (const char c : option)
        print("%c", runtime::to_upper(c));
    if (!option.empty())
        print(" ");
    while (line.arguments.at_word())
        print("%s ", line.arguments.take());
    print("\n");
    line.plan.is_given_up = true;
}

run_plan scan(std::string_view tail, bool is_checking) {
    command_line line{argument_scanner(tail)};
    // A check goes on past a fault, so that the user hears of every one at once.
    while (!line.arguments.at_end() && (is_checking || !line.plan.is_given_up)) {
        const std::string_view option = line.arguments.at_option() ? line.arguments.take() : "";
        const keyword* chosen = find_keyword(option, line.arguments);
        if (!chosen) {
            refuse(option, line);
            continue;
        }
        line.given = read_values(chosen->values, line.arguments);
        if (!is_checking)
            carry_out(*chosen, line);
        else if (!is_allowed(*chosen, line))
            line.plan.is_given_up = true;
        line.plan.is_given_up |= pc::abort_requested;
    }
    return line.plan;
}

} // namespace

// The whole line is read and checked before any of it is carried out.
run_plan run_command_line(std::string_view tail) {
    const run_plan checked = scan(tail, true);
    return checked.is_given_up ? run_plan{.opens_screens = false, .is_given_up = true} : scan(tail, false);
}

// A line that DOS has cut would be carried out as another line than the one typed, with a shorter name, say.
run_plan run_own_command_line() {
    if (const std::optional<pc::command_tail> tail = pc::own_command_tail())
        return run_command_line(*tail);
    print("Command line too long: DOS passes no more than 126 characters.\n");
    return {.opens_screens = false, .is_given_up = true};
}

} // namespace core
