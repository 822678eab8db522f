#pragma once

#include "screens/help/help_file.h"

#include <optional>

namespace screens {

/// F1 works for as long as this lives. The help file is opened at the first request, and only that once.
class help_system : runtime::pinned {
public:
    help_system();
    ~help_system();

    void show_topic(int chapter, int paragraph);

private:
    void start();

    std::optional<help_file> file;
    bool is_started = false;
};

/// Shows the paragraph's topic, or else the chapter's own, or else nothing.
void request_help(int chapter, int paragraph);

} // namespace screens
