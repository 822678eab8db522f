#pragma once

#include "pc/far_block.h"
#include "records/settings.h"

namespace screens {

/// `Data` as it was when the screens opened or were last saved, kept outside the data segment.
class settings_snapshot {
public:
    settings_snapshot();

    /// False when there was no memory for it.
    explicit operator bool() const { return bool(copy); }

    bool differs() const;
    void restore() const;

    /// Takes the present settings. Installing is no setting: a request for it still counts as a change.
    void renew();

    /// For when the resident part is gone, which no cancel can take back.
    void forget_installation();

private:
    pc::far_block copy;
};

} // namespace screens
