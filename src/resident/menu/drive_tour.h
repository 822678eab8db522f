#pragma once

#include "runtime/fixed_text.h"
#include "runtime/scope.h"

#include <optional>

namespace resident {

/// The current drive's directory, which is made current on that drive again at the end of the scope.
class kept_directory : runtime::pinned {
public:
    kept_directory();
    ~kept_directory();

private:
    runtime::fixed_text<68> name; ///< empty when the drive could not be read
};

/// Lets the file list roam: afterwards the current drive, and the current directory of every drive, are as before.
class drive_tour : runtime::pinned {
public:
    drive_tour();
    ~drive_tour();

    /// Changes nothing when there is no such drive.
    void visit(int drive);

private:
    int home_drive;
    kept_directory home;
    std::optional<kept_directory> abroad; ///< one serves all the other drives: each is put back when it is left
};

} // namespace resident
