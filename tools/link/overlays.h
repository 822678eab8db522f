#pragma once

#include "pc/code_image.h"
#include "program.h"

#include <cstdint>
#include <optional>

// The records of the overlays and their stubs are those that the programs read.

namespace lvlink {

/// The labels around direct stubs: far jumps straight into code that the program places itself, whose segment the
/// program sets. Other stubs call the overlay manager.
struct direct_stub_labels {
    piece* start;
    piece* end;
};

/// Moves the functions into the program's overlays of `size` bytes, in their order. Every way into an overlay from
/// outside it, and every pointer to one of its functions, then leads to a stub at the end of `stubs_place`. When the
/// functions of an overlay share its segment, they may use near calls and jumps between each other.
void make_overlays(object_file& object, std::uint32_t size, const std::vector<piece*>& functions, group& stubs_place,
                   const std::vector<piece*>& data, program& linked, bool shares_segment,
                   std::optional<direct_stub_labels> direct);

} // namespace lvlink
