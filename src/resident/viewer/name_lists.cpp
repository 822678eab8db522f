/*
 * Steps through names, either from a text file with one name per line or from an array of far
 * pointers that ends in a null one; both ways leave the name in Data.view_file. For a file, begin
 * has to come before next_name, and between calls only the line number tells how far the walk has
 * got.
 */
#include "resident/viewer/name_lists.h"

#include "pc/directory.h"
#include "records/settings.h"
#include "resident/text/file_reader.h"
#include "runtime/ascii.h"

namespace resident::viewer {
namespace {

constexpr bool is_name_character(std::uint8_t byte) { return byte > ' ' && byte < 0x80; }

} // namespace

void list_file_walk::begin(const char* list_name) {
    list_line = 0;
    pc::full_name_of_file(list_name, Data.list_file);
    if (has_come_round())
        end();
}

bool list_file_walk::next_name() {
    ++list_line;
    if (!Data.list_file.empty() && read_line())
        return true;
    end();
    return false;
}

void list_file_walk::end() {
    Data.list_file.clear();
    noted_list.clear();
    begun_since_noted = 0;
    span = 0;
}

bool list_file_walk::has_come_round() {
    if (runtime::equal_ignoring_case(noted_list, Data.list_file))
        return true;
    // The first, third and seventh lists begun are noted, and so on. In a ring of A, B and C, A is
    // noted first, then C as the third list; the sixth is C again and matches.
    if (begun_since_noted++ == span) {
        noted_list = Data.list_file;
        begun_since_noted = 0;
        span = 2 * span + 1;
    }
    return false;
}

// The file is opened anew for every name, so that none stays open while a picture is on show.
bool list_file_walk::read_line() const {
    file_reader list(Data.list_file.c_str());
    if (!list)
        return false;
    for (unsigned line = 1; line < list_line; ++line)
        if (!list.skip_past('\n'))
            return false;
    Data.view_file.clear();
    // Whatever follows the first blank on a line is ignored, and a line that starts with a blank
    // ends the walk.
    for (char c = list.read_byte(); is_name_character(c); c = list.read_byte())
        Data.view_file.append(c);
    return !Data.view_file.empty();
}

bool next_handed_over_name() {
    auto name = pc::far_read<pc::far_pointer>(Data.view_list + Data.view_list_index++ * sizeof(pc::far_pointer));
    if (name.is_null())
        return false;
    Data.view_file.clear();
    // Only the offset advances, so the name has to lie within one segment.
    while (pc::peek8(name) != 0 && Data.view_file.append(char(pc::peek8(name))))
        ++name.offset;
    return true;
}

} // namespace resident::viewer
