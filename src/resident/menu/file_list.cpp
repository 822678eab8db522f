/*
 * Lets the user roam drives and directories in a list of subdirectories and picture files, and act
 * on the file chosen. The run loop reads the directory into the borrowed room, draws the heading,
 * lets pick_list take a key and hands that key to obey, whose step says how much of this is done
 * again. Labels are not kept: label_of fetches its entry from the room whenever one is needed.
 */
#include "pc/directory.h"
#include "records/settings.h"
#include "resident/actions.h"
#include "resident/kernel/critical_errors.h"
#include "resident/menu/dialog.h"
#include "resident/menu/drive_tour.h"
#include "resident/menu/entry_room.h"
#include "resident/menu/pick_list.h"
#include "resident/screen/saved_screen.h"
#include "resident/screen/screen_state.h"
#include "resident/text/message_box.h"
#include "resident/viewer/viewer.h"
#include "runtime/ascii.h"

// The viewer runs on top of the list's stack frame, so what needs a long path or a search is kept out of line.

namespace resident {
namespace {

using pc::scan_code;

constexpr char every_name[] = "*.*";

[[gnu::noinline]] void draw_heading() {
    constexpr std::uint8_t white_on_red = 0x4F;
    runtime::path directory;
    pc::current_directory(pc::current_drive(), directory);
    // On a narrow screen the innermost directories stay in view.
    const unsigned cut = directory.size() > screen.columns ? directory.size() - screen.columns : 0;
    pen.attribute = white_on_red;
    fill_box({.width = std::uint8_t(directory.size() - cut), .height = 1}); // This leaves Hercules graphics.
    write_string(directory.c_str() + cut);
}

[[gnu::noinline]] bool in_root_directory() {
    runtime::path directory;
    pc::current_directory(pc::current_drive(), directory);
    return runtime::file_name_of(directory).empty();
}

/// Enter, Tab and Backspace give the characters of Ctrl-M, Ctrl-I and Ctrl-H, but from keys of their own.
bool is_ctrl_letter(pc::key key) {
    return !key.is_extended() && key.character <= 'Z' - 'A' + 1 && pc::is_letter_key(key.scan);
}

void type_into_program(const char* text) {
    for (; *text != '\0'; ++text)
        pc::push_key({*text, scan_code::none});
}

void enter_directory(const list_entry& entry) {
    pc::set_current_directory(entry.kind == entry_kind::root     ? "\\"
                              : entry.kind == entry_kind::parent ? ".."
                                                                 : entry.name.c_str());
}

/// How the list goes on after a key.
enum class step : std::uint8_t { start_at_top, read_again, choose, close };

/// Also wipes the heading, since the next may be shorter.
step start_over() {
    saved_screen::put_back();
    return step::start_at_top;
}

class file_browser final : pick_list {
public:
    // Thirteen columns hold the pointer and a name of 8 + 1 + 3 characters.
    file_browser() : pick_list({.corner = {2, 2}, .width = 13}, style::browser) {
        area.height = screen.columns > 40 ? 16 : 8;
    }

    void run();

private:
    label label_of(int item) const override;
    bool read_directory();
    void list_directories();
    void list_picture_files();
    void add(entry_kind kind, const char* name);
    step obey(pc::key key);
    static step obey_on_file(pc::key key, const list_entry& file);

    entry_room room;
    drive_tour drives;
};

void file_browser::run() {
    // Only step::choose keeps the entries already in the room. read_again fetches them anew but
    // leaves the highlight, which pick_list brings back into range if the list has shrunk.
    for (step next = step::start_at_top; next != step::close; next = obey(choose())) {
        if (next != step::choose && !read_directory())
            return tell_unreadable_drive();
        if (next == step::start_at_top) {
            top = 0;
            // When <root> and <parent> head the list, the highlight starts on <parent>, so that
            // Enter goes up one level and not all the way.
            selected = count > 1 && room.get(1).kind == entry_kind::parent ? 1 : 0;
        }
        draw_heading();
    }
}

pick_list::label file_browser::label_of(int item) const {
    constexpr unsigned stem_width = 8;
    const list_entry entry = room.get(item);
    label text;
    unsigned column = 0;
    for (const char c : entry.name.view()) {
        // This lines up the suffixes: in a.txt the dot comes at column 1, so blanks fill columns 1
        // to 7 and the dot lands in column 8.
        while (c == '.' && column < stem_width)
            text.buffer()[column++] = ' ';
        text.buffer()[column++] = c;
    }
    return text;
}

/// False when the drive is not ready.
[[gnu::noinline]] bool file_browser::read_directory() {
    count = 0;
    // The watch has to span both searches. After an error the second is skipped, as it would go to
    // the same drive.
    const critical_error_watch drive;
    list_directories();
    if (!drive.saw_error())
        list_picture_files();
    return !drive.saw_error();
}

void file_browser::list_directories() {
    for (pc::file_search search(every_name, pc::file_attribute::directory); search; search.next()) {
        // DOS returns ordinary files along with directories for this attribute, so they are sifted
        // out here.
        if (!search.is_directory())
            continue;
        const char* name = search.name().c_str();
        if (name[0] != '.') {
            // The entry ".." yields two rows, and "." none.
            add(entry_kind::directory, name);
        } else if (name[1] != '\0' && !in_root_directory()) { // An emulated drive has ".." even there.
            add(entry_kind::root, "<root>");
            add(entry_kind::parent, "<parent>");
        }
    }
}

void file_browser::list_picture_files() {
    for (pc::file_search search(every_name); search; search.next())
        if (Data.suffix_of(search.name()))
            add(entry_kind::file, search.name().c_str());
}

void file_browser::add(entry_kind kind, const char* name) {
    list_entry entry{.kind = kind};
    entry.name.assign(name);
    // Files are put in lower case, while directory names stay as the search gave them.
    if (kind == entry_kind::file)
        for (char& c : entry.name.buffer())
            c = runtime::to_lower(c);
    // Once the room is full, further entries are dropped and count stays at the capacity.
    if (count < room.capacity())
        room.set(count++, entry);
}

step file_browser::obey(pc::key key) {
    // Keys that need no entry are handled first, so that an empty list can still be closed or left
    // for another drive. The count test below then guards the reading of the selected entry.
    if (key.is_escape())
        return step::close;
    if (key.is_extended(scan_code::f1)) {
        explain("SH");
        return step::choose;
    }
    if (is_ctrl_letter(key)) {
        // Ctrl-A is character 1 and visits drive 0; Ctrl-C is 3 and visits drive 2.
        drives.visit(key.character - 1);
        return start_over();
    }
    if (count == 0)
        return step::choose;
    const list_entry entry = room.get(selected);
    if (entry.kind == entry_kind::file)
        return obey_on_file(key, entry);
    if (!key.is_enter())
        return step::choose;
    enter_directory(entry);
    return start_over();
}

step file_browser::obey_on_file(pc::key key, const list_entry& file) {
    // Enter counts as Alt-V. Any other key that is not extended becomes none and changes nothing.
    switch (key.is_enter() ? scan_code::v : key.is_extended() ? key.scan : scan_code::none) {
    case scan_code::v:
        Data.view_layout.assign("SHELL");
        view_full_name(file.name.c_str());
        return step::read_again;
    case scan_code::i: type_into_program(file.name.c_str()); return step::close;
    case scan_code::s: show_picture_info(file.name.c_str()); return step::choose;
    case scan_code::d: return start_over();
    default: return step::choose;
    }
}

} // namespace

void file_list() {
    // Saved before the list draws. The browser is a temporary that ends with its own statement, so
    // the drive and directories are put back while this still lives.
    const saved_screen underneath;
    file_browser().run();
}

} // namespace resident
