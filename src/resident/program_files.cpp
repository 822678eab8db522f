#include "resident/program_files.h"

#include "records/settings.h"

namespace resident {

bool program_file_path(const char* name, runtime::path& full_name) {
    const bool is_path = name[0] == '\\' || name[0] == '.' || name[1] == ':';
    return runtime::join_path(full_name, is_path ? std::string_view() : Data.program_dir, name);
}

} // namespace resident
