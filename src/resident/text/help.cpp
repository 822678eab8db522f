// An entry of the help file begins with a line of a tilde, the two characters of its identifier, and its width, column
// and row, each as the character of that value plus 20h. Its text runs up to the next line that begins with a tilde.

#include "resident/text/help.h"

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

std::uint8_t help_attribute() { return Data.color_scheme.help.text; }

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

/// Makes the box taller by blank rows, and answers where these begin.
pc::cell_position add_rows(box& area, std::uint8_t rows) {
    const pc::cell_position start{area.corner.column, std::uint8_t(area.corner.row + area.height)};
    fill_box({start, area.width, rows}, help_attribute());
    area.height += rows;
    return start;
}

void draw_text(file_reader& file, box& area) {
    for (char c; (c = file.read_byte()) != '\0' && c != entry_mark;) {
        pc::cell_position place = add_rows(area, 1);
        do {
            if (c != '\r') {
                write_run(place, {c, help_attribute()});
                ++place.column;
            }
            c = file.read_byte();
        } while (c != '\n' && c != '\0');
    }
}

void show_entry(file_reader& file) {
    box area = read_header(file);
    draw_text(file, area);
    const pc::cell_position below = add_rows(area, prompt_rows);
    draw_frame(area, help_attribute());
    ask_for_escape({std::uint8_t(below.column + 1), std::uint8_t(below.row + 1)}, help_attribute());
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
