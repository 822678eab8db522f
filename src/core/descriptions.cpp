/*
 * Turns a file into one line of text, with the kind of file judged by its name's suffix and the
 * details read from its contents. The text is emptied before anything is read, so a failure leaves
 * nothing of an earlier file in it.
 */
#include "core/descriptions.h"

#include "core/file_names.h"
#include "pc/file.h"
#include "records/pcx_header.h"

#include <array>

namespace core {
namespace {

/// Ctrl-Z, with which DOS editors end a text.
constexpr char end_of_text = '\x1A';

} // namespace

bool describe_text_screen(const char* name, records::text_screen_header& header) {
    const pc::file file(name);
    return file && records::read_text_screen_header(file, header);
}

bool read_list_start(const char* name, std::span<char> text) {
    runtime::store_text(text, 0, {});
    const pc::file file(name);
    if (!file)
        return false;
    std::array<char, 256> start;
    std::size_t length = 0;
    for (const char c : std::span(start.data(), file.read_some(start.data(), start.size()))) {
        // Stops while one place is still unused, so a buffer of 81 takes at most 80 characters.
        if (c == end_of_text || length + 1 == text.size())
            break;
        // `A.PCX`, CR, LF, `B.PCX` comes out as `A.PCX B.PCX`: the CR is dropped, so a line end
        // gives one blank and not two.
        if (c != '\r')
            text[length++] = c == '\n' ? ' ' : c;
    }
    return true;
}

namespace {

bool describe_pcx_text(const char* name, description_text& text) {
    text.clear();
    records::pcx_header header;
    // The `&&` keeps the header, which starts out uninitialized, from being used after a failed
    // read.
    return records::pcx_read_header(name, header) &&
           text.append_format("%dx%dx%d image", header.width(), header.height(), header.color_count());
}

bool describe_text_screen_text(const char* name, description_text& text) {
    text.clear();
    records::text_screen_header header;
    return describe_text_screen(name, header) &&
           text.append_format("%d col x %d row text", header.columns(), header.rows());
}

bool describe_list(const char* name, description_text& text) { return read_list_start(name, text.buffer()); }

} // namespace

bool describe_by_kind(const char* name, description_text& text) {
    if (suffix_kind_matches(name, records::suffix_kind::text_screen))
        return describe_text_screen_text(name, text);
    if (suffix_kind_matches(name, records::suffix_kind::picture))
        return describe_pcx_text(name, text);
    if (suffix_kind_matches(name, records::suffix_kind::name_list))
        return describe_list(name, text);
    text.clear();
    return false;
}

} // namespace core
