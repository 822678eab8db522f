// An entry of the help file begins with a line of a tilde, the two characters of its identifier, and its width, column
// and row, each as the character of that value plus 20h. Its text runs up to the next line that begins with a tilde.

#include "resident/text/help.h"

#include "pc/keyboard.h"
#include "records/settings.h"
#include "resident/program_files.h"
#include "resident/text/drawing.h"
#include "resident/text/file_reader.h"
#include "resident/text/message_box.h"
#include "resident/text/sounds.h"

namespace resident {
namespace {

constexpr char entry_mark = '~';

/// The line that asks for Esc, with an empty one above and below.
constexpr std::uint8_t prompt_rows = 3;

bool find_entry(file_reader& file, const char* identifier) {
    while (file.skip_past(entry_mark))
        if (file.read_byte() == identifier[0] && file.read_byte() == identifier[1])
            return true;
    return false;
}

/// The inside of the entry's box, as yet without rows. The header tells the frame's corner.
box read_header(file_reader& file) {
    const auto number = [&] { return file.read_byte() - ' '; };
    const std::uint8_t width = number() - 1;
    const std::uint8_t column = number() + 1;
    const std::uint8_t row = number() + 1;
    file.skip_past('\n');
    return {{column, row}, width, 0};
}

/// Makes the box taller by a blank row, and puts the pen at its start.
void add_row(box& area) {
    fill_box({{area.corner.column, std::uint8_t(area.corner.row + area.height++)}, area.width, 1});
}

void draw_text(file_reader& file, box& area) {
    for (char c; (c = file.read_byte()) != '\0' && c != entry_mark;) {
        add_row(area);
        do {
            if (c != '\r')
                write_run(c);
            c = file.read_byte();
        } while (c != '\n' && c != '\0');
    }
}

void show_entry(file_reader& file) {
    pc::flush_keyboard();
    box area = read_header(file);
    pen.attribute = Data.color_scheme.help.text;
    draw_text(file, area);
    for (unsigned row = 0; row < prompt_rows; ++row)
        add_row(area);
    draw_frame(area);
    ask_for_escape(area);
}

void report_missing_entry(const char* identifier, const char* path) {
    runtime::fixed_text<40> message("Message ID '");
    message.append(identifier);
    message.append("' not found in file");
    message_box({box_option::error, 35}, message.c_str(), path);
}

} // namespace

void show_help(const char* identifier) {
    play_sound(sound::opening);
    if (boxes_enabled()) {
        runtime::path path;
        program_file_path("LVTSR.HLP", path);
        file_reader file(path.c_str());
        if (!file)
            return message_box({box_option::error, 32}, "Error accessing message file ", path.c_str());
        if (!find_entry(file, identifier))
            return report_missing_entry(identifier, path.c_str());
        show_entry(file);
    }
    play_sound(sound::closing);
}

} // namespace resident
