#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lvlink {

using bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t paragraph = 16;

constexpr std::uint32_t round_up(std::uint32_t value, std::uint32_t step) { return (value + step - 1) / step * step; }

/// Puts a value's bytes at a position, making room for them.
template <typename Value> void store(bytes& target, std::size_t position, const Value& value) {
    target.resize(std::max(target.size(), position + sizeof value));
    std::memcpy(&target[position], &value, sizeof value);
}

struct piece;

/// A place in a piece.
struct location {
    piece* within = nullptr;
    std::uint32_t offset = 0;
};

/// Bytes of a piece that are to hold an address.
struct reference {
    enum class form { word, double_word, call, near_branch };

    std::uint32_t at;
    form kind;
    std::string symbol;
    location target; ///< its piece is null while the symbol is undefined
    std::int32_t addend;
};

/// What is placed as a whole: one function or variable, or one section of an assembly file.
struct piece {
    enum class content { code, data, zeros };

    std::string name;
    content kind;
    std::uint32_t size = 0;
    std::uint32_t alignment = 1;
    bytes contents;
    std::vector<reference> references;

    std::uint32_t position = 0; ///< in the image, the piece's overlay or the data segment
    std::uint32_t segment = 0;  ///< of code: the paragraph that all addresses in the piece count from
    bool is_overlaid = false;
    std::string section; ///< its name in the object file

    bool is_code() const { return kind == content::code; }
};

/// A relocatable ELF file that holds the whole program.
class object_file {
public:
    explicit object_file(const std::filesystem::path& path);

    /// Adds an empty piece under a name that the program may refer to.
    piece& define_label(const std::string& name, piece::content kind);

    location find(const std::string& symbol) const;

private:
    std::map<std::size_t, piece> sections;
    std::deque<piece> labels;
    std::map<std::string, location> symbols;
};

} // namespace lvlink
