#pragma once

#include "pc/file.h"

#include <array>
#include <cstdint>

namespace resident {

/// Reads a small text file byte by byte. False when the file did not open.
class file_reader {
public:
    explicit file_reader(const char* name) : file(name) {}

    explicit operator bool() const { return bool(file); }

    /// Zero at the end of the file and after an error.
    char read_byte();

    /// Reads up to and including the next `wanted`. False when the file ends first.
    bool skip_past(char wanted);

private:
    pc::file file;
    unsigned next = 0;
    unsigned filled = 0;
    std::array<char, 128> buffer; ///< small enough for the stack; DOS keeps the whole sector anyway
};

} // namespace resident
