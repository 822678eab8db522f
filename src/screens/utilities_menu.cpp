#include "screens/utilities_menu.h"

#include "core/resident_link.h"
#include "core/status.h"
#include "core/view_requests.h"
#include "forms/buttons.h"
#include "forms/display.h"
#include "forms/text_window.h"
#include "screens/files/file_selector.h"
#include "screens/layouts/layout_lists.h"
#include "screens/messages.h"
#include "screens/setup_ui.h"

namespace screens {
namespace {

constexpr unsigned max_viewed_files = 19;
constexpr int status_width = 74;

void view_selected_files(const core::name_list& names) {
    if (names.empty())
        return;
    const forms::display_hand_over lent;
    core::tsr_view_images(names, records::shell_layout_set);
}

void view_one_file(std::string_view name) {
    const forms::display_hand_over lent;
    core::tsr_view_image(name, records::shell_layout_set);
}

class status_text final : public core::line_sink {
public:
    void put_line(std::string_view line) override { text.append_format("%s\n", line); }

    runtime::fixed_text<1280> text;
};

} // namespace

void cmd_file_view() {
    if (!core::tsr_present())
        return info_message("VIEW requires the Lumivant TSR to be installed.\n");
    view_selected_files(file_selector({.title = "Select file(s) to view",
                                       .wildcards = "*.pcx,*.pcc,*.lvl,*.lvt",
                                       .describe = core::describe_by_kind,
                                       .max_names = max_viewed_files,
                                       .special_label = "DISPLAY",
                                       .special = view_selected_files,
                                       .view = view_one_file}));
}

void cmd_layout_summary() { list_layouts(Data.global_options.video, 0); }

void cmd_status() {
    status_text report;
    core::write_status(report);
    forms::text_window form(palette_of(panel::first), report.text, status_width);
    form.title = "Lumivant Status";
    forms::button ok(form, {}, "OK", forms::result::ok);
    form.lay_out(forms::text_window::gap::rule);
    form.run();
}

void cmd_shell() {
    runtime::path interpreter;
    if (core::find_interpreter(interpreter) &&
        shell_runner(interpreter, core::command_mode::program, "\nType EXIT to return to Lumivant...\n") != 0)
        error_message("Insufficient memory to shell to DOS!\n");
    // The user may have removed the resident part from the shell.
    update_install_items();
}

} // namespace screens
