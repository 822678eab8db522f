#pragma once

#include "records/settings.h"
#include "screens/far_backup.h"

namespace screens {

/// `Data` as it was when the screens opened or were last saved.
class settings_snapshot : public far_backup {
public:
    settings_snapshot() : far_backup(Data) {}

    /// Takes the present settings. Installing is no setting: a request for it still counts as a change.
    void renew_settings();

    /// For when the resident part is gone, which no cancel can take back.
    void forget_installation();
};

} // namespace screens
