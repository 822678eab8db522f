#pragma once

#include "records/watch.h"
#include "screens/triggers/trigger_tree.h"

// Between the tree that is edited and the tables that the configuration file and the resident part hold.

namespace screens {

/// Fills a new tree from any tables that `records::vet_settings` has passed.
void convert_from_common(const records::watch_options& stored, trigger_tree& tree);

/// Writes the tables and their counts, and leaves the pacing alone.
void convert_to_common(const trigger_tree& tree, records::watch_options& stored);

} // namespace screens
