#pragma once

#include "pc/file.h"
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

/// Why a configuration file is not read.
enum class config_fault : std::uint8_t {
    none,
    wrong_revision, ///< `config_header::revision` tells which
    unsound,        ///< cut short, or longer than its lengths say
    invalid,        ///< holding settings that LVMAIN never writes
};

/// Which video modes the graphics kit can show, which the settings know nothing of.
using mode_test = bool (*)(const video_mode_info&);

/// Reads the header and as much of the description block as `description` holds. Enough to describe the file.
config_fault read_config_header(const pc::file& file, config_header& header, description_block& description);

/// Reads the whole file, which must be as long as its header says, and vets the settings, which must be such as
/// LVMAIN writes. Whatever the answer, all three records may have changed.
config_fault read_config_file(const pc::file& file, config_header& header, description_block& description,
                              settings_body& body, mode_test can_show);

/// Makes settings that came from a file safe to use by terminating their texts. False when they cannot be trusted:
/// a count, an index or the number of watch strings exceeds its table, the trigger levels form no tree, a video mode
/// is none that `can_show` passes, or a hot key has no function of the resident part.
[[nodiscard]] bool vet_settings(settings_body& body, mode_test can_show);

} // namespace records
