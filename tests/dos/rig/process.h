#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace rig {

/// A host program that ends with this object, or with this process if that is killed.
class process {
public:
    struct options {
        std::vector<std::string> command;
        std::filesystem::path directory;           ///< where it runs and leaves `<program>.out` and `<program>.err`
        std::vector<std::string> environment = {}; ///< NAME=value, on top of ours
        int stop_signal;
    };

    explicit process(options wanted);
    process(const process&) = delete;
    ~process();

    pid_t id() const { return id_; }
    std::string output() const;

    /// Fails, quoting the program's complaints, if it has ended.
    void require_running() const;

    /// Waits for the end, and fails likewise unless the program succeeded.
    void finish();

private:
    [[noreturn]] void become_program(pid_t parent);
    [[noreturn]] void fail() const;
    std::filesystem::path log(const char* extension) const;

    options options_;
    pid_t id_ = 0;
};

} // namespace rig
