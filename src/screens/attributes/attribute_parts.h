#pragma once

#include "records/cells.h"
#include "runtime/fixed_text.h"

#include <array>
#include <cstdint>

// The user never sees the masks of an attribute test or change, only a choice for each part and the whole in words.

namespace screens {

/// A part of a text attribute, by its bits.
enum class attribute_part : std::uint8_t { blink = 0x80, bright = 0x08, foreground = 0x07, background = 0x70 };

/// In the order in which they are asked for and described.
inline constexpr std::array attribute_parts{attribute_part::blink, attribute_part::bright, attribute_part::foreground,
                                            attribute_part::background};

/// What is asked of one part.
struct part_choice {
    /// Each option is its place in the list that the dialog offers.
    static constexpr std::uint8_t find = 0, exclude = 1, dont_care = 2; ///< in a test; On and Off are the first two
    static constexpr std::uint8_t on = 0, off = 1, leave = 2;           ///< in a change of blink or bright
    static constexpr std::uint8_t force = 0, leave_color = 1;           ///< in a change of a colour

    static constexpr std::int8_t no_color = -1;

    std::uint8_t option;
    std::int8_t color = no_color; ///< 0 to 7, where a colour is found, excluded or forced

    constexpr bool operator==(const part_choice&) const = default;
};

part_choice choice_in(const records::select_attributes& test, attribute_part part);
part_choice choice_in(const records::change_attributes& change, attribute_part part);

void choose(records::select_attributes& test, attribute_part part, part_choice choice);
void choose(records::change_attributes& change, attribute_part part, part_choice choice);

/// Under an empty mask every attribute is 0, so a test that excludes nothing must exclude some other value.
void close_empty_exclusion(records::select_attributes& test);

using attribute_words = runtime::fixed_text<52>;

/// Such as "Blinking white not on blue", or "No restrictions".
attribute_words describe_attributes(const records::select_attributes& test);

/// Such as "Not bright on red", or "Leave unchanged".
attribute_words describe_attributes(const records::change_attributes& change);

} // namespace screens
