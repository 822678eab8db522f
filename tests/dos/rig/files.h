#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rig {

using bytes = std::vector<std::uint8_t>;

inline bytes as_bytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string as_text(const bytes& data) { return {data.begin(), data.end()}; }

/// The little-endian word at an offset.
inline std::uint16_t word_at(const bytes& data, std::size_t offset) {
    return static_cast<std::uint16_t>(data.at(offset) | data.at(offset + 1) << 8);
}

std::string read_host_file(const std::filesystem::path& file);

/// Also makes the directories that lead to the file.
void write_host_file(const std::filesystem::path& file, std::string_view content);

/// A new directory under the build folder, removed again with all it holds.
class scratch_directory {
public:
    scratch_directory();
    scratch_directory(const scratch_directory&) = delete;
    ~scratch_directory();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace rig
