#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lvlink {

/// One line of a layout file; the lines stand in the order of the program's memory.
///
///     code NAME: ROOT...       the functions that the roots reach, but for those that an earlier line has and those
///                              that are reached only through another line's root; a root is a symbol, or the C++
///                              name of a function without its parameters
///     overlays BYTES: WORD...  moves the functions of the last code line that have one of the words in their names
///                              to overlays of that size, and leaves their stubs in their place
///     apart BYTES: ROOT...     a code line whose functions go to a single overlay of at most that size, which the
///                              program places itself; what a later code line reaches too stays with the line before,
///                              as do the stubs, far jumps between the labels direct_stubs_start and
///                              direct_stubs_end, whose segment the program sets
///     apart_end NAME: ROOT...  follows the apart line with more of what lies apart, at its end, where the program may
///                              leave it out of memory
///     never_apart WORD...      no function that lies apart may use one whose name begins with one of the words
///     data stack BYTES         the data segment, which ends with the stack
///     one_segment              all code but what lies apart shares a segment, and so may use near calls and jumps
///                              between functions
///     own_data NAME...         the variables that only the functions of these code lines use lie among those
///                              functions, and so leave memory with them; the data line must come first
struct layout_line {
    enum class form { code, overlays, apart, apart_end, never_apart, data, one_segment, own_data };

    form kind;
    std::string name;
    std::vector<std::string> words;
    std::uint32_t size = 0;
};

std::vector<layout_line> read_layout(const std::filesystem::path& path);

} // namespace lvlink
