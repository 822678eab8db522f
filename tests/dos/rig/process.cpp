/*
 * Runs a host program with its output and errors going to log files, and makes sure that it does
 * not outlive its owner. The constructor forks, and the child turns itself into the program; the
 * parent then checks on it, waits for its success or stops it on destruction. A process number of
 * 0 means that nothing is left to stop.
 */
#include "rig/process.h"

#include "rig/files.h"
#include "rig/wait.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace rig {

process::process(options wanted) : options_(std::move(wanted)) {
    // The child opens its logs without creating them, so they must exist before the fork.
    write_host_file(log(".out"), "");
    write_host_file(log(".err"), "");
    const pid_t parent = getpid();
    id_ = fork();
    if (id_ < 0)
        throw failure("cannot start " + options_.command.front());
    if (id_ == 0)
        become_program(parent);
}

process::~process() {
    if (id_ == 0)
        return;
    kill(id_, options_.stop_signal);
    // Xvfb loses a SIGTERM that arrives while it is still starting, and would then be waited for forever.
    constexpr auto grace = std::chrono::seconds(10);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (waitpid(id_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void process::become_program(pid_t parent) {
    // The parent may have died before this request took effect, and then no signal would come; the
    // check of getppid() below catches that.
    prctl(PR_SET_PDEATHSIG, options_.stop_signal);
    dup2(open(log(".out").c_str(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
    dup2(open(log(".err").c_str(), O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    // putenv() keeps the pointer it gets, so the loop must refer to the strings in `options_` and
    // not to copies.
    for (std::string& variable : options_.environment)
        putenv(variable.data());
    std::vector<char*> arguments;
    for (std::string& word : options_.command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (getppid() == parent && chdir(options_.directory.c_str()) == 0)
        execvp(arguments.front(), arguments.data());
    perror(arguments.front());
    // Leaves without running the exit handlers or flushing the buffers inherited from the parent.
    _exit(EXIT_FAILURE);
}

std::string process::output() const { return read_host_file(log(".out")); }

void process::require_running() const {
    siginfo_t ended{};
    // WNOWAIT leaves an ended program to be reaped later; `si_pid` stays 0 while it runs.
    waitid(P_PID, static_cast<id_t>(id_), &ended, WEXITED | WNOHANG | WNOWAIT);
    if (ended.si_pid != 0)
        fail();
}

void process::finish() {
    int status = 0;
    // The number is cleared first, so that the destructor does not signal a reaped process even if
    // this throws.
    waitpid(std::exchange(id_, 0), &status, 0);
    if (status != 0)
        fail();
}

void process::fail() const { throw failure(options_.command.front() + " ended: " + read_host_file(log(".err"))); }

std::filesystem::path process::log(const char* extension) const {
    return options_.directory / (options_.command.front() + extension);
}

} // namespace rig
