/*
 * Builds a full name in the caller's path: the program's directory or nothing, then the name.
 */
#include "resident/program_files.h"

#include "records/settings.h"

namespace resident {

bool program_file_path(const char* name, runtime::path& full_name) {
    return full_name.assign(runtime::names_its_place(name) ? "" : Data.program_dir.c_str()) && full_name.append(name);
}

} // namespace resident
