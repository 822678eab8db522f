#include "resident/installer/configuration.h"

#include "graphics/display.h"
#include "pc/console.h"
#include "pc/directory.h"
#include "pc/file.h"
#include "records/config_file.h"
#include "resident/program_files.h"
#include "runtime/ascii.h"

namespace resident {
namespace {

constexpr std::size_t longest_program_path = 62;
constexpr std::size_t longest_program_name = sizeof "LVTSR.EXE" - 1;

void console_write(const char* text) {
    for (; *text != '\0'; ++text)
        pc::put_on_screen(*text);
}

/// A file that is refused leaves the settings unusable, and the installation is given up.
bool read_settings(const char* name) {
    const pc::file file(name, pc::file_mode::read_denying_writers);
    records::config_header header;
    records::description_block description;
    if (!file || records::read_config_file(file, header, description, Data.body(), graphics::can_show) !=
                     records::config_fault::none)
        return false;
    Data.revision = header.revision;
    return true;
}

/// Sets `config_path`.
bool locate_config_file(const char* name) {
    if (!pc::file(name, pc::file_mode::read_denying_writers))
        return program_file_path(name, Data.config_path);
    pc::full_name_of_file(name, Data.config_path);
    return true;
}

} // namespace

std::string_view without_outer_blanks(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

std::optional<std::string_view> config_file_in(std::string_view tail) {
    tail = without_outer_blanks(tail);
    if (tail.size() < 2 || tail[0] != '/' || runtime::to_lower(tail[1]) != 'i')
        return std::nullopt;
    tail.remove_prefix(2);
    if (tail.empty())
        return records::default_config_name;
    const bool separated = tail[0] == ':' || tail[0] == ' ';
    tail.remove_prefix(1);
    if (!separated || tail.empty() || runtime::contains(tail, ' ') || runtime::contains(tail, ','))
        return std::nullopt;
    return tail;
}

void find_program_dir(std::string_view program) {
    if (program.size() <= longest_program_path && runtime::file_name_of(program).size() <= longest_program_name)
        Data.program_dir.assign(runtime::directory_of(program));
}

bool load_config_file(std::string_view name) {
    const runtime::path asked_for(name);
    const bool loaded = locate_config_file(asked_for.c_str()) && read_settings(Data.config_path.c_str());
    if (loaded)
        say("Config file loaded: ", Data.config_path.c_str());
    else
        say("Error loading config file: ", asked_for.c_str());
    return loaded;
}

void say(const char* text, const char* more) {
    console_write(text);
    console_write(more);
    console_write("\r\n");
}

} // namespace resident
