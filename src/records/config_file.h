#pragma once

#include "records/settings.h"

#include <array>
#include <cstdint>

// A configuration file is a `config_header`, a description block of the length that the header gives, and a
// `settings_body`.

namespace records {

constexpr char default_config_name[] = "LUMIVANT.CFG";

struct config_header {
    std::uint16_t revision;
    std::uint16_t description_length;
};

struct description_block {
    std::uint16_t present;
    std::array<char, 80> text; ///< terminated only when shorter
};
static_assert(sizeof(description_block) == 82);

/// Makes settings that came from a file safe to use by terminating their texts. False when they cannot be trusted:
/// a count, an index or the number of watch strings exceeds its table, the trigger levels form no tree, or a video
/// mode has an impossible size.
[[nodiscard]] bool vet_settings(settings_body& body);

} // namespace records
