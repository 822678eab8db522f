#pragma once

#include "pc/far_memory.h"
#include "runtime/scope.h"

#include <cstdint>

namespace pc {

/// Why DOS called for a critical-error handler. There are more codes.
enum class critical_error : std::uint8_t {
    unknown_unit = 1, ///< a drive letter that its driver does not have
    drive_not_ready = 2,
    unknown_media = 7,
    sector_not_found = 8,
    general_failure = 12, ///< what some DOSes give for an empty drive, and others for an unformatted disk
};

/// What the error tells of its drive, to follow "Drive A ".
const char* drive_trouble(critical_error code);

/// disk_error_handler.s knows this layout.
struct disk_error {
    enum class handling : std::uint8_t { none, failed, passed_on };

    handling outcome;
    critical_error code; ///< with the next, only of a call that was failed
    std::uint8_t drive;
};

/// While this lives, a DOS call fails without a word when its drive is missing, not ready or holds no DOS disk: the
/// errors named above. Any other critical error goes to the previous handler, which may write on the screen.
class disk_error_trap : runtime::pinned {
public:
    disk_error_trap();
    ~disk_error_trap();

    /// The last error since the last call.
    disk_error take_error();

    /// With the next two, to tell whether another program has taken the interrupt over.
    static far_pointer own_handler();
    static far_pointer present_handler();
    far_pointer previous_handler() const { return previous; }

private:
    far_pointer previous;
};

} // namespace pc
