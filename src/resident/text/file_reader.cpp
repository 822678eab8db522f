/*
 * Hands out a file's bytes from a refilled buffer, where a zero byte looks like the end.
 */
#include "resident/text/file_reader.h"

namespace resident {

char file_reader::read_byte() {
    // Both begin at zero, so the first call fills the buffer.
    if (next == filled) {
        next = 0;
        filled = file.read_some(buffer.data(), buffer.size());
    }
    return next < filled ? buffer[next++] : '\0';
}

bool file_reader::skip_past(char wanted) {
    for (char c; (c = read_byte()) != '\0';)
        if (c == wanted)
            return true;
    return false;
}

} // namespace resident
