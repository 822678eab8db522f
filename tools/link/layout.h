#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lvlink {

/// One line of a layout file; the lines stand in the order of the program's memory.
///
///     code NAME: ROOT...    the functions that the roots reach, but for those that an earlier group has
///                           and those that are reached only through another group's root
///     data stack BYTES      the data segment, which ends with the stack
struct layout_line {
    enum class form { code, data };

    form kind;
    std::string name;
    std::vector<std::string> roots;
    std::uint32_t stack_size = 0;
};

std::vector<layout_line> read_layout(const std::filesystem::path& path);

} // namespace lvlink
