#include "resident/menu/drive_tour.h"

#include "pc/directory.h"

namespace resident {

// Out of line, so that the long path is off the stack when the viewer runs.
[[gnu::noinline]] kept_directory::kept_directory() {
    runtime::path directory;
    if (pc::current_directory(pc::current_drive(), directory))
        name.assign(directory.c_str());
}

kept_directory::~kept_directory() {
    if (!name.empty())
        pc::set_current_directory(name.c_str());
}

drive_tour::drive_tour() : home_drive(pc::current_drive()) {}

drive_tour::~drive_tour() { pc::select_drive(home_drive); }

void drive_tour::visit(int drive) {
    const int previous = pc::current_drive();
    pc::select_drive(drive);
    if (pc::current_drive() == previous)
        return;
    abroad.reset();
    if (drive != home_drive)
        abroad.emplace();
}

} // namespace resident
