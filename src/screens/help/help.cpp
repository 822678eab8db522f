/*
 * Shows help topics in a pop-up window. A help_system enters itself in a file-wide pointer and
 * installs request_help as the forms' help hook, so that a request reaches it without being handed
 * the object. The first request looks for the help file and reads its map; if that fails, the user
 * is told and later requests do nothing. Otherwise the topic is looked up and loaded, and a window
 * runs on its text.
 */
#include "screens/help/help.h"

#include "forms/text_window.h"
#include "pc/process.h"
#include "records/settings.h"
#include "screens/files/drives.h"
#include "screens/messages.h"
#include "screens/palettes.h"

namespace screens {
namespace {

using forms::key;

constexpr char help_file_name[] = "LVMAIN.HLP";
constexpr forms::area help_place{2, 1, 76, 19};

// request_help follows this pointer, so a help_system must be alive whenever help is asked for.
constinit help_system* active = nullptr;

/// Nothing but Esc closes it, or a click outside.
class help_window final : public forms::text_window {
public:
    explicit help_window(const help_topic& topic)
        : text_window(palette_of(Data.color_scheme.help), topic.text, topic.length, longest_line) {
        title = topic.title.c_str();
        prompt = "Press Escape to exit this help screen";
        is_pop_up = true;
        lay_out(help_place.width, help_place.height);
        move_to(help_place.row, help_place.column);
    }

private:
    bool intercept(const forms::event& input) override {
        return text_window::intercept(input) || (input.code != key::escape && !input.is_click());
    }
};

/// In the resident part's directory, or without a resident part in this program's.
runtime::path help_file_path() {
    runtime::path program;
    // An empty `program` is the sign to use Data.program_dir below, so it is cleared after a
    // failed call too.
    if (!Data.program_dir.empty() || !pc::own_program_path(program))
        program.clear();
    runtime::path name;
    // When the joined path does not fit, the bare name remains, which means the current directory.
    if (!runtime::join_path(name, program.empty() ? Data.program_dir : runtime::directory_of(program), help_file_name))
        name = help_file_name;
    return name;
}

} // namespace

help_system::help_system() {
    active = this;
    forms::help_function = request_help;
}

help_system::~help_system() { active = nullptr; }

void help_system::start() {
    forms::text_window notice(palette_of(Data.color_scheme.messages), "Initializing help system... please wait",
                              help_place.width);
    notice.lay_out();
    notice.open();
    const runtime::path name = help_file_path();
    if (!with_retries([&] { return pc::file_exists(name.c_str()); }))
        return info_message("Cannot find help file '%s'.", name);
    if (!file.emplace(name).read_map()) {
        file.reset();
        info_message("Unable to initialize help system.");
    }
}

void help_system::show_topic(int chapter, int paragraph) {
    // The flag is set before start() runs, so a failed start is not repeated at the next request.
    if (!std::exchange(is_started, true))
        start();
    if (!file)
        return;
    const auto load = [&] { return file->load_topic(file->find_topic(chapter, paragraph)); };
    if (with_retries(load))
        help_window(file->topic()).run();
}

void request_help(int chapter, int paragraph) { active->show_topic(chapter, paragraph); }

} // namespace screens
