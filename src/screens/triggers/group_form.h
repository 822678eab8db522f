#pragma once

namespace screens {

/// The trigger editor: the form "Trigger Group" on the root of the tree.
void edit_triggers();

} // namespace screens
