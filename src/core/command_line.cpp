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
#include "records/config_file.h"
#include "runtime/ascii.h"

#include <algorithm>

namespace core {
namespace {

using records::driver;

constexpr int printer_ports = 3;
constexpr int printer_types = 2;

struct command_line {
    argument_scanner arguments;
    run_plan plan{};
    bool install_seen = false;

    // The value that follows the keyword in hand: empty or 0 when there is none.
    std::string_view text{};
    int number = 0;

    std::string_view text_or(std::string_view fallback) const { return text.empty() ? fallback : text; }
    int take_positive_number() { return std::max(arguments.take_number(), 0); }
};

void initialize(command_line&) {
    restore_defaults();
    clear_paths();
    print("Lumivant initialized to default values.\n");
}

void reset_graphics(command_line& line) {
    if (Data.revision == 0) {
        print("Cannot initialize graphics hardware until configuration is read.\n");
        return;
    }
    records::video_options& video = Data.global_options.video;
    video.adaptor = {};
    video.display_memory = 0;
    detect_adaptor();
    const bool is_forced = runtime::equal_ignoring_case(line.text, "FORCE");
    match_layout_modes(video, is_forced ? oversized_layout::gets_smallest_mode : oversized_layout::loses_its_mode);
    default_colors(Data.color_scheme);
    print("Graphics adaptor reset.\n");
}

void read_settings(command_line& line) {
    const std::string_view name = line.text_or(records::default_config_name);
    info_message("Retrieving settings from file %s\n", name);
    read_config(name);
}

void list_files(command_line& line) {
    if (line.text.empty())
        print("INFO requires a file specification or wildcard.\n");
    else
        list_information(runtime::path(line.text));
}

void set_picture_resolution(command_line& line) {
    if (line.text.empty()) {
        print("Set_RES requires a PCX file name.\n");
        return;
    }
    const resolution wanted{std::uint16_t(line.take_positive_number()), std::uint16_t(line.take_positive_number())};
    print("%d files set.\n", set_resolution(runtime::path(line.text), wanted));
}

void view_files(command_line& line) {
    if (line.text.empty()) {
        print("View requires the name of an image to display.\n");
        return;
    }
    const std::string_view layout_set = line.arguments.take_value();
    if (!tsr_present())
        print("View of file %s requires resident Lumivant to be loaded.\n", line.text);
    else if (!view_from_command_line(line.text, layout_set.empty() ? records::shell_layout_set : layout_set))
        line.plan.has_failed = true;
}

void install(command_line& line) {
    if (Data.install_state != records::install_state::not_installed) {
        print("Already resident...\n");
        return;
    }
    line.install_seen = true;
    // Other settings than those asked for would be installed as if they were.
    if (Data.revision == 0 && !read_config(line.text_or(records::default_config_name))) {
        if (line.text.empty())
            print("LVTSR /INIT /Install installs Lumivant with new settings.\n");
        line.plan.has_failed = true;
        return;
    }
    line.plan.installs = true;
}

/// 0 stands for a value that was not given.
bool is_valid_printer(int port, int type) {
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

void enable_printer(command_line& line) {
    const int port = line.number;
    const int type = line.take_positive_number();
    if (!is_valid_printer(port, type)) {
        line.plan.installs = false;
        return;
    }
    if (port != 0)
        Data.printer_options.printer_port = port - 1;
    if (type != 0)
        Data.printer_options.printer_type = records::printer_kind(type - 1);
    Data.driver_options.set(driver::print);
}

void limit_ems(command_line& line) { Data.max_ems = line.number != 0 ? line.number : default_max_ems; }

template <driver Which, bool On> void switch_driver(command_line&) { Data.driver_options.set(Which, On); }

enum class role : std::uint8_t {
    command,        ///< does its work in place of the screens
    screens_option, ///< leaves it to its action whether the screens open
    install_option, ///< a command that is valid only after Install
};

/// A keyword that has no use for a text still swallows one.
enum class value : bool { text, number };

struct keyword {
    std::string_view name;
    core::role role;
    core::value value;
    void (*action)(command_line&);
};

/// The first that matches is meant.
constexpr keyword keywords[] = {
    {"INIT", role::command, value::text, initialize},
    {"SETUP", role::screens_option, value::text, [](command_line& line) { line.plan.opens_screens = true; }},
    {"InitGraphics", role::command, value::text, reset_graphics},
    {"Mono", role::screens_option, value::text, [](command_line& line) { line.plan.monochrome = true; }},
    {"Status", role::command, value::text, [](command_line&) { show_status(); }},
    {"Read", role::command, value::text, read_settings},
    {"ConFiGure", role::command, value::text, read_settings},
    {"Write", role::command, value::text, [](command_line& line) { write_config(line.text_or(Data.config_path)); }},
    {"INFOrmation", role::command, value::text, list_files},
    {"Set_RES", role::command, value::text, set_picture_resolution},
    {"View", role::command, value::text, view_files},
    {"Install", role::command, value::text, install},
    {"EMS", role::install_option, value::number, limit_ems},
    {"NoEMS", role::install_option, value::text, [](command_line&) { Data.max_ems = 0; }},
    {"FastText", role::install_option, value::text, switch_driver<driver::fast_text, true>},
    {"NoFastText", role::install_option, value::text, switch_driver<driver::fast_text, false>},
    {"Grab", role::install_option, value::text, switch_driver<driver::grab, true>},
    {"NoGrab", role::install_option, value::text, switch_driver<driver::grab, false>},
    {"Printer", role::install_option, value::number, enable_printer},
    {"NoPrinter", role::install_option, value::text, switch_driver<driver::print, false>},
};

const keyword* find_keyword(std::string_view option, const argument_scanner& following) {
    if (option.empty())
        return nullptr;
    option.remove_prefix(1);
    for (const keyword& candidate : keywords)
        if (keyword_matches(candidate.name, option))
            return candidate.value == value::number && following.at_malformed_number() ? nullptr : &candidate;
    return nullptr;
}

void carry_out(const keyword& chosen, command_line& line) {
    if (chosen.value == value::number)
        line.number = line.take_positive_number();
    else
        line.text = line.arguments.take_value();
    if (chosen.role != role::screens_option)
        line.plan.opens_screens = false;
    if (chosen.role == role::install_option && !line.install_seen)
        print("/%s only valid when used with /Install\n", chosen.name);
    else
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
    line.plan.opens_screens = false;
}

} // namespace

run_plan run_command_line(std::string_view tail) {
    command_line line{argument_scanner(tail)};
    while (!line.arguments.at_end() && !line.plan.has_failed) {
        const std::string_view option = line.arguments.at_option() ? line.arguments.take() : "";
        if (const keyword* chosen = find_keyword(option, line.arguments))
            carry_out(*chosen, line);
        else
            refuse(option, line);
        line.plan.has_failed |= pc::abort_requested;
    }
    return line.plan;
}

} // namespace core
