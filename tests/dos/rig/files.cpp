/*
 * Reads and writes whole files on the host and manages a scratch directory, turning failures into
 * exceptions except during cleanup.
 */
#include "rig/files.h"

#include "rig/wait.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace rig {

std::string read_host_file(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in)
        throw failure("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void write_host_file(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    // The flush is part of the tested expression, so an error that shows only when the buffer is
    // written out is caught too.
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush))
        throw failure("cannot write " + file.string());
}

scratch_directory::scratch_directory() {
    std::filesystem::create_directories(SCRATCH_DIR);
    std::string name = SCRATCH_DIR "/XXXXXX";
    if (mkdtemp(name.data()) == nullptr)
        throw failure("cannot make a directory in " SCRATCH_DIR);
    path_ = name;
}

scratch_directory::~scratch_directory() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace rig
