#pragma once

#include "runtime/scope.h"

namespace resident {

/// While one of these lives the EMS page frame is ours; the last to go gives the interrupted program its mapping back.
/// It is false, and the frame must be left alone, when there is no EMS or the mapping could not be saved.
///
/// An inner one puts nothing back, so map your page again after any call that may have used the frame: saving and
/// restoring the screen do.
class saved_ems_mapping : runtime::pinned {
public:
    saved_ems_mapping();
    ~saved_ems_mapping();

    explicit operator bool() const { return saved; }

private:
    bool saved;
};

/// Gives the resident part's own EMS page back, if it holds one.
void release_ems_page();

} // namespace resident
