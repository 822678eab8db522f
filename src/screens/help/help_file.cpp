/*
 * Reads the help file: first its map, then single topics on demand. read_map must succeed before a
 * topic is loaded, because it also allocates the text block and notes where the topics begin.
 * find_topic needs just the map in memory, and its result goes to load_topic. There locate finds
 * the header, adding those it passes to an index, so that a later search jumps to a known topic or
 * goes on where the last one stopped.
 */
#include "screens/help/help_file.h"

#include "pc/file.h"
#include "runtime/ascii.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace screens {
namespace {

constexpr std::size_t longest_line = 99;
constexpr std::string_view map_fence = "%%";
constexpr std::string_view comment_mark = ".!";
constexpr char header_mark = '.';

/// Blanks and a sign may lead; without digits it is 0.
int number_at(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('+'))
        text.remove_prefix(1);
    const int sign = text.starts_with('-') ? -1 : 1;
    text.remove_prefix(sign < 0 ? 1 : 0);
    int number = 0;
    // The cap is applied at each digit, so the product stays at 655359 or below however many
    // digits follow: 99999 gives 65535.
    for (; !text.empty() && runtime::is_digit(text.front()); text.remove_prefix(1))
        number = std::min(number * 10 + text.front() - '0', UINT16_MAX);
    return sign * number;
}

} // namespace

/// Gives the lines of the file without their ends. One that is too long comes as several.
class help_file::reader {
public:
    explicit reader(const runtime::path& name) : file(name.c_str()) {}

    std::string_view line;

    /// False at the end of the file.
    bool next() {
        // More than 100 bytes must be in view unless the file ends: 99 characters, CR and LF. With
        // the CR but not the LF in view, the LF would come out as an extra empty line.
        if (ahead.size() <= longest_line + 1)
            refill();
        if (ahead.empty())
            return false;
        const std::size_t end = std::min(ahead.find('\n'), ahead.size());
        const std::size_t length = end > 0 && ahead[end - 1] == '\r' ? end - 1 : end;
        line = {ahead.data(), std::min(length, longest_line)};
        // A line of 120 characters comes as 99 and then 21. The line end is removed with the last
        // piece.
        ahead.remove_prefix(length > longest_line ? longest_line : std::min(end + 1, ahead.size()));
        return true;
    }

    bool next_but_comments() {
        while (next())
            if (!line.starts_with(comment_mark))
                return true;
        return false;
    }

    // Bytes read less those still waiting: with 512 read and 472 waiting, the next line starts at
    // 40.
    int position() const { return read_up_to - int(ahead.size()); }

    void seek(int wanted) {
        read_up_to = file ? file.seek(wanted) : 0;
        ahead = {buffer.data(), 0};
    }

private:
    void refill() {
        // The remainder moves to the front of the same buffer, so the areas may overlap. It also
        // means that `line` may be overwritten by the following call of next().
        std::memmove(buffer.data(), ahead.data(), ahead.size());
        const std::size_t added = file ? file.read_some(&buffer[ahead.size()], buffer.size() - ahead.size()) : 0;
        ahead = {buffer.data(), ahead.size() + added};
        read_up_to += int(added);
    }

    pc::file file;
    std::array<char, 512> buffer;
    std::string_view ahead{buffer.data(), 0};
    int read_up_to = 0;
};

bool help_file::read_map() {
    reader lines(name);
    while (lines.next() && !lines.line.starts_with(map_fence)) {
    }
    while (lines.next()) {
        std::string_view rest = lines.line;
        if (rest.starts_with(map_fence)) {
            indexed_up_to = lines.position();
            text = pc::far_block(text_limit);
            return bool(text);
        }
        // Initialisers in braces are evaluated from left to right, each going on where the last
        // one stopped: 10,2:57 gives 10, 2 and 57.
        const map_entry entry{number_at(runtime::take_until(rest, ',')), number_at(runtime::take_until(rest, ':')),
                              number_at(rest)};
        // Blank lines and comments give chapter 0 and are passed over.
        if (entry.chapter > 0 && !map.insert(map.size(), &entry))
            return false;
    }
    return false;
}

int help_file::find_topic(int chapter, int paragraph) const {
    int own = 0;
    int general = 0;
    for (int row = 0; row < map.size(); ++row) {
        map_entry entry;
        map.read(row, &entry);
        // There is no early exit, so of two map lines for the same pair the later one wins.
        if (entry.chapter == chapter && entry.paragraph == paragraph)
            own = entry.topic;
        if (entry.chapter == chapter && entry.paragraph == 0)
            general = entry.topic;
    }
    return own > 0 ? own : std::max(general, 0);
}

/// Leaves `lines` behind the topic's header. The file is searched only as far as needed, and only once.
bool help_file::locate(reader& lines, int number) {
    index_entry entry{};
    // Indexed topics are above 0, so the zeroed entry matches no wanted topic when the index is
    // empty.
    for (int row = 0; row < index.size() && entry.topic != number; ++row)
        index.read(row, &entry);
    lines.seek(entry.topic == number ? entry.position : indexed_up_to);
    while (entry.topic != number && lines.next()) {
        if (!lines.line.starts_with(header_mark))
            continue;
        lines.line.remove_prefix(1);
        entry = {number_at(lines.line), lines.position()};
        if (entry.topic > 0 && !index.insert(index.size(), &entry))
            return false;
        indexed_up_to = entry.position;
    }
    return entry.topic == number;
}

bool help_file::load_topic(int number) {
    // 0 is find_topic's answer for no topic. The topic already held is shown again without reading
    // the disk.
    if (number == 0 || number == loaded.number)
        return number != 0;
    reader lines(name);
    if (!locate(lines, number) || !lines.next_but_comments())
        return false;
    // The length is left out and so returns to 0, which makes the new text start at the front of
    // the block.
    loaded = {number, decltype(loaded.title)(lines.line), text.at()};
    while (lines.next_but_comments() && !lines.line.starts_with(header_mark)) {
        const int length = int(lines.line.size());
        // With 2950 bytes held, a line of 48 still fits and makes 2999; one of 49 would make 3000
        // and ends the text.
        if (loaded.length + length + 1 >= text_limit)
            break;
        pc::far_copy(loaded.text + loaded.length, pc::address_of(lines.line.data()), length);
        pc::poke8(loaded.text + (loaded.length + length), '\n');
        loaded.length += length + 1;
    }
    return true;
}

} // namespace screens
