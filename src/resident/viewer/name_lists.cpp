#include "resident/viewer/name_lists.h"

#include "pc/directory.h"
#include "records/settings.h"
#include "resident/text/file_reader.h"

namespace resident::viewer {
namespace {

constexpr bool is_name_character(std::uint8_t byte) { return byte > ' ' && byte < 0x80; }

std::uint16_t checksum_of(std::string_view text) {
    unsigned sum = 0;
    for (const char c : text)
        sum = sum * 131 + c;
    return std::uint16_t(sum);
}

} // namespace

bool list_file_walk::begin(const char* list_name) {
    list_line = 0;
    pc::full_name_of_file(list_name, Data.list_file);
    const begun_before answer = note_as_begun();
    if (answer != begun_before::no)
        end();
    return answer != begun_before::cannot_tell;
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
    begun_count = 0;
}

list_file_walk::begun_before list_file_walk::note_as_begun() {
    const std::uint16_t checksum = checksum_of(Data.list_file);
    for (unsigned i = 0; i < begun_count; ++i)
        if (begun[i] == checksum)
            return begun_before::yes;
    if (begun_count == begun.size())
        return begun_before::cannot_tell;
    begun[begun_count++] = checksum;
    return begun_before::no;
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
    for (char c = list.read_byte(); is_name_character(c); c = list.read_byte())
        Data.view_file.append(c);
    return !Data.view_file.empty();
}

bool next_handed_over_name() {
    auto name = pc::far_read<pc::far_pointer>(Data.view_list + Data.view_list_index++ * sizeof(pc::far_pointer));
    if (name.is_null())
        return false;
    Data.view_file.clear();
    while (pc::peek8(name) != 0 && Data.view_file.append(char(pc::peek8(name))))
        ++name.offset;
    return true;
}

} // namespace resident::viewer
