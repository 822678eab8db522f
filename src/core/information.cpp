#include "core/information.h"

#include "core/config_file.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "pc/aborts.h"
#include "pc/keyboard.h"
#include "records/pcx_header.h"
#include "runtime/ascii.h"

#include <optional>

namespace core {
namespace {

constexpr unsigned max_names = 200;
constexpr int lines_per_page = 24;
constexpr char ctrl_c = '\x03';

/// What stands before a file's name. A list's contents may push the name far to the right.
using columns = runtime::fixed_text<132>;

class pager {
public:
    void print_line(std::string_view start, std::string_view name = "") {
        if (pc::abort_requested)
            return;
        print("%s%s\n", start, name);
        if (++lines % lines_per_page == 0)
            pause();
    }

    bool has_printed() const { return lines > 0; }

private:
    static void pause() {
        const std::optional<pc::key> answer = ask_for_key("Press any key to continue...");
        if (!answer)
            return;
        if (answer->character == ctrl_c)
            pc::abort_requested = true;
        print("\n");
    }

    int lines = 0;
};

void picture_columns(const char* name, columns& text) {
    records::pcx_header header;
    if (records::pcx_read_header(name, header))
        text.append_format("%4d   %4d   %3d      %4d   %4d      ", header.width(), header.height(),
                           header.color_count(), header.hres, header.vres);
    else
        text.assign("   ?      ?     ?                       ");
}

void text_screen_columns(const char* name, columns& text) {
    records::text_screen_header header;
    if (describe_text_screen(name, header))
        text.append_format("%3d       %3d                           ", header.columns(), header.rows());
    else
        text.assign("  ?         ?                           ");
}

void list_columns(const char* name, columns& text) {
    runtime::fixed_text<129> contents;
    read_list_start(name, contents.buffer());
    text.append_format("%-37s   ", contents);
}

void config_columns(const char* name, columns& text) {
    description_text remark;
    describe_config_file(name, remark);
    text.append_format("%-37s   ", remark);
}

struct section {
    std::optional<records::suffix_kind> kind; ///< none for configuration files, which have a fixed suffix
    void (*describe)(const char* name, columns& text);
    std::string_view heading;

    bool lists(std::string_view name) const {
        return kind ? suffix_kind_matches(name, *kind) : has_suffix(name, config_extension);
    }
};

constexpr section sections[] = {
    {records::suffix_kind::picture, picture_columns,
     "Images:                Layout to Use\n"
     "Hres   Vres   Colors    Hres   Vres     Name\n"
     "----   ----   ------    ----   ----     ---------------------\n"},
    {records::suffix_kind::text_screen, text_screen_columns,
     "\nGrabbed Text Screens:\n"
     "Width    Height                         Name\n"
     "------   ------                         ---------------------\n"},
    {records::suffix_kind::name_list, list_columns,
     "\nLists:\n"
     "Contents                                Name\n"
     "-------------------------------------   ---------------------\n"},
    {std::nullopt, config_columns,
     "\nConfiguration files:\n"
     "Description                             Name\n"
     "-------------------------------------   ---------------------\n"},
};

void list_section(const section& shown, const name_list& names, pager& out) {
    std::string_view heading = shown.heading;
    for (unsigned index = 0; index < names.size() && !pc::abort_requested; ++index) {
        const runtime::path name = names[index];
        if (!shown.lists(name))
            continue;
        while (!heading.empty())
            out.print_line(runtime::take_until(heading, '\n'));
        columns text;
        shown.describe(name.c_str(), text);
        out.print_line(text, name);
    }
}

} // namespace

bool list_information(const runtime::path& specification) {
    name_list names(max_names);
    expand_wildcard(specification.c_str(), names);
    const bool has_all = has_every_name(names, specification);
    if (names.empty()) {
        if (has_all)
            print("No files matching %s were found.\n", specification);
        return false;
    }
    load_config_or_defaults();
    print("\n\n");
    pager out;
    for (const section& shown : sections)
        list_section(shown, names, out);
    if (!out.has_printed() && !pc::abort_requested)
        print("No Lumivant files recognized matching %s were found.\n", specification);
    return has_all && out.has_printed();
}

} // namespace core
