#pragma once

#include "runtime/path.h"

#include <array>
#include <cstdint>

namespace resident::viewer {

/// The walk through a list-of-names file, `Data.list_file`. A list that it names takes its place.
class list_file_walk {
public:
    /// A list that has led to this one is not begun again, since the lists would then go round for ever. False, and
    /// the walk is over, when more lists have led to this one than the walk can tell apart.
    [[nodiscard]] bool begin(const char* list_name);

    /// Puts the next name into `Data.view_file`. False, and the walk is over, when there is none.
    bool next_name();

    void end();

private:
    static constexpr unsigned max_chained_lists = 32;

    unsigned list_line = 0;
    unsigned begun_count = 0;
    std::array<std::uint16_t, max_chained_lists> begun; ///< checksums of the full names

    enum class begun_before : std::uint8_t { no, yes, cannot_tell };
    begun_before note_as_begun();
    bool read_line() const;
};

/// Puts the next name of the list that LVMAIN has handed over into `Data.view_file`. False when there is none.
bool next_handed_over_name();

} // namespace resident::viewer
