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

/// Whether the interrupted program's mapping is saved, so that the frame may be used.
bool ems_mapping_held();

/// Gives the resident part's own EMS pages back, if it holds them.
void release_ems_page();

} // namespace resident
