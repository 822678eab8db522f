#include "pc/directory.h"
#include "pc/file.h"
#include "records/pcx_header.h"
#include "records/settings.h"
#include "records/text_screen.h"
#include "resident/grab/text_screen_file.h"
#include "resident/kernel/critical_errors.h"
#include "resident/kernel/key_wait.h"
#include "resident/screen/saved_screen.h"
#include "resident/screen/screen_state.h"
#include "resident/text/drawing.h"
#include "resident/text/message_box.h"
#include "resident/text/sounds.h"
#include "resident/viewer/layouts.h"
#include "resident/viewer/name_lists.h"
#include "resident/viewer/notices.h"
#include "resident/viewer/picture_files.h"
#include "resident/viewer/printing.h"
#include "resident/viewer/view.h"
#include "resident/viewer/viewer.h"
#include "resident/watch/screen_words.h"
#include "resident/watch/watch.h"
#include "runtime/scope.h"

#include <algorithm>

namespace resident {
namespace {

using namespace viewer;
using records::suffix_kind;

/// What `Data.view_file` holds.
enum class name_form { none, to_look_up, complete };

/// What a picture's header tells.
struct picture_facts {
    extent size;
    extent resolution;
    int bits;
    bool is_showable;
};

/// The full name of the file that is being viewed.
constinit runtime::path work_name;

/// Reports a failure itself.
[[gnu::noinline]] bool read_picture_header(picture_facts& picture) {
    records::pcx_header header;
    if (!records::pcx_read_header(work_name.c_str(), header)) {
        report_file_error("Error reading PCX header in file", work_name.c_str());
        return false;
    }
    picture = {{header.width(), header.height()},
               {header.hres, header.vres},
               header.depth(),
               header.verdict() == records::pcx_verdict::showable};
    return true;
}

/// A drive that failed on the way is what the user needs to hear of, not the file that it may hold.
void report_missing_file(const critical_error_watch& drives) {
    if (!drives.saw_error())
        return report_file_error("Cannot find PCX file", Data.view_file.c_str());
    const saved_screen covered;
    tell_unreadable_drive();
}

/// Fills `work_name`. Reports a failure itself, unless nobody asked for the view.
file_kind find_file(name_form name) {
    work_name.assign(Data.view_file.c_str());
    const critical_error_watch drives;
    const file_kind kind =
        name == name_form::complete ? classify_picture_name(work_name) : find_picture_file(Data.view_file, work_name);
    if (!kind && !boxes_unasked_for)
        report_missing_file(drives);
    return kind;
}

/// Takes the name of this trigger or, where the screen shows a blank by now, of a later one.
bool take_marked_name(const records::trigger_item* trigger) {
    for (; trigger; trigger = next_found_trigger()) {
        take_trigger_name(*trigger);
        if (Data.view_file[0] != ' ')
            return true;
    }
    return false;
}

void report_nothing_marked() { report_file_error("No PCX file is marked on the screen", Data.view_file.c_str()); }

name_form take_handed_over_name() { return next_handed_over_name() ? name_form::complete : name_form::none; }

name_form take_next_name(list_file_walk& list) {
    if (list.next_name())
        return name_form::to_look_up;
    if (!Data.view_list.is_null())
        return take_handed_over_name();
    return take_marked_name(next_found_trigger()) ? name_form::to_look_up : name_form::none;
}

// These three answer whether to go on to the next name.

bool view_picture_file(view_options options) {
    picture_facts picture;
    if (!read_picture_header(picture))
        return false;
    // A sound picture that no layout could draw has none, whatever its depth.
    records::layout_record* const layout =
        picture.is_showable ? find_layout(picture.resolution[across], picture.resolution[down], picture.bits) : nullptr;
    if (!layout || !mode_of(*layout)) {
        report_file_error(no_layout_message, Data.view_file.c_str());
        return false;
    }
    const saved_screen saved;
    return view(work_name.c_str(), picture.size, options).show_picture(*layout);
}

bool view_text_screen(view_options options) {
    const saved_screen saved;
    const text_screen_result result = show_text_screen_file(work_name.c_str());
    return result == text_screen_result::unreadable ? !options.has(view_option::in_sequence)
                                                    : result == text_screen_result::other_key;
}

/// A list of names is only begun here, and makes the command a sequence.
bool view_file(name_form name, list_file_walk& list, view_options& options) {
    const file_kind kind = find_file(name);
    if (!kind)
        return false;
    if (kind == suffix_kind::picture)
        return view_picture_file(options);
    if (kind == suffix_kind::text_screen)
        return view_text_screen(options);
    list.begin(work_name.c_str());
    options.set(view_option::in_sequence);
    return true;
}

void forget_request() {
    Data.view_file.clear();
    Data.view_list = {};
}

/// Shows file after file, until the user or an error ends it or the names run out.
void view_command(name_form name, view_options options) {
    list_file_walk list;
    while (name != name_form::none && view_file(name, list, options))
        name = take_next_name(list);
    if (name == name_form::none)
        report({box_option::error, 40}, "No more files to be displayed", nullptr);
    list.end();
    forget_request();
}

void view_from_first_source(view_options options) {
    if (!Data.view_file.empty())
        return view_command(name_form::to_look_up, options);
    view_options as_sequence = options;
    as_sequence.set(view_option::in_sequence);
    if (!Data.view_list.is_null()) {
        Data.view_list_index = 0;
        return view_command(take_handed_over_name(), as_sequence);
    }
    // A screen that the settings do not list could not be put back, and no name on it can have been marked.
    if (!check_popup_mode())
        return play_sound(sound::error);
    const records::trigger_item* const marked = first_found_trigger();
    if (take_marked_name(marked))
        return view_command(name_form::to_look_up, as_sequence);
    if (!marked && screen.is_text() && take_word_at(screen.cursor))
        return view_command(name_form::to_look_up, options);
    if (!options.has(view_option::passive))
        report_nothing_marked();
    forget_request();
}

using limits_text = runtime::fixed_text<32>;

limits_text limits_of(const picture_facts& picture) {
    constexpr int max_depth = 24;
    limits_text limits("Limits:");
    for (const int length : picture.size) {
        limits.append(runtime::decimal(length, 4).c_str());
        limits.append(" x");
    }
    limits.append(' ');
    limits.append(runtime::decimal(1 << std::min(picture.bits, max_depth)).c_str());
    return limits;
}

/// Reports a failure itself.
bool describe_text_screen(limits_text& limits) {
    const pc::file file(work_name.c_str());
    records::text_screen_header header;
    if (!file || !records::read_text_screen_header(file, header)) {
        report_file_error("Error accessing LVT file", work_name.c_str());
        return false;
    }
    limits.assign("Limits:");
    limits.append(runtime::decimal(header.columns(), 4).c_str());
    limits.append(" col x");
    limits.append(runtime::decimal(header.rows(), 4).c_str());
    limits.append(" row text");
    return true;
}

/// What the information box tells of `work_name` beside its name, by its kind. Reports a failure itself.
bool describe_work_file(limits_text& limits) {
    const records::suffix_entry* const suffix = Data.suffix_of(work_name.view());
    if (suffix && suffix->suffix_kind == suffix_kind::text_screen)
        return describe_text_screen(limits);
    if (suffix && suffix->suffix_kind == suffix_kind::name_list) {
        limits.assign("List of names");
        return true;
    }
    picture_facts picture;
    if (!read_picture_header(picture))
        return false;
    limits = limits_of(picture);
    return true;
}

} // namespace

void view_picture() { view_from_first_source({}); }

void view_picture_passively(watch_view why) {
    const runtime::scoped_value unasked(boxes_unasked_for, why == watch_view::automatic);
    view_from_first_source(view_option::passive);
}

void view_named_file() { view_command(name_form::to_look_up, {}); }

void view_full_name(const char* name) {
    Data.view_file.assign(name);
    view_command(name_form::complete, {});
}

void print_marked_picture() {
    picture_facts picture;
    if (!take_marked_name(first_found_trigger())) {
        report_nothing_marked();
    } else if (find_file(name_form::to_look_up) && read_picture_header(picture)) {
        const saved_screen saved;
        print_picture(work_name.c_str(), picture.size);
    }
    forget_request();
}

void show_picture_info(const char* name) {
    static constexpr unsigned usual_width = 25;
    static constexpr char file_label[] = "File: ";
    static constexpr unsigned label_length = sizeof file_label - 1;
    static constexpr pc::cell_position corner{13, 1};

    // The list holds the bare name, of a file in the directory that it shows.
    if (!pc::canonical_path(name, work_name))
        work_name.assign(name);
    limits_text limits;
    if (!describe_work_file(limits))
        return;
    const std::size_t widest =
        std::max<std::size_t>({usual_width, limits.size() + 2, label_length + work_name.size() + 2});
    const box info_box{corner, std::uint8_t(std::min<std::size_t>(widest, screen.columns - corner.column - 1)), 5};
    const saved_screen saved;
    pen.attribute = Data.color_scheme.menus.border;
    draw_frame(info_box);
    pen.attribute = Data.color_scheme.messages.text;
    fill_box(info_box);
    pen.place = {.column = 14, .row = 2};
    write_string(file_label);
    write_string(end_that_fits(work_name.c_str(), info_box.width - label_length - 2));
    pen.place = {.column = 14, .row = 4};
    write_string(limits.c_str());
    move_cursor_to(off_screen);
    next_key();
}

} // namespace resident
