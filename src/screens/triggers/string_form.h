#pragma once

#include "screens/triggers/node_form.h"

namespace screens {

/// The form "Trigger String Definition". The node may be gone afterwards.
void trigger_string(trigger_workspace& workspace, int node, bool is_new);

} // namespace screens
