/*
 * Prepares the disks as host directories, boots DOSBox on them and runs commands at its prompt.
 * The disks belong to the machine and the emulator to a session, which each boot replaces. Changes
 * to files set a flag that `start` turns into a RESCAN before the next command, and
 * `wait_for_exit` then watches for the prompt and fetches the exit code.
 */
#include "rig/machine.h"

#include <algorithm>
#include <utility>

namespace rig {
namespace {

constexpr std::string_view output_file = "Y:\\OUTPUT";

/// Within the smallest window, with room to move each way.
constexpr point first_pointer_place{160, 100};

} // namespace

// Members are built in the order of their declaration, which matters here: the emulator is given
// the display's name, and the probe the emulator.
machine::running::running(const hardware& wanted, const std::filesystem::path& directory)
    : parts(wanted), console(directory), dosbox(wanted, directory, console.name()), guest(dosbox) {}

machine::machine() {
    using std::filesystem::copy_options;
    make_directory("A:");
    std::filesystem::copy(DIST_DIR, host_path("C:"), copy_options::recursive);
    std::filesystem::copy(GUEST_DIR, host_path("Y:"), copy_options::recursive);
}

void machine::boot(const hardware& wanted) {
    // The old session must end first; assignment alone would build the new one while the old still
    // ran.
    session_.reset();
    session_ = std::make_unique<running>(wanted, directory_.path());
    disk_changed_ = false;
    console().move_pointer_to(first_pointer_place);
    console().focus_window();
    wait_for_idle();
}

machine::running& machine::session() {
    if (!booted())
        throw failure("the machine has not been booted");
    return *session_;
}

std::filesystem::path machine::host_path(std::string_view name) const {
    std::string path(name);
    // Names are put in capitals, as the host may tell cases apart. "pics\cat.pcx" becomes
    // C/PICS/CAT.PCX below the machine's directory, and an empty name means the root of C.
    std::ranges::transform(path, path.begin(), [](unsigned char each) { return each == '\\' ? '/' : toupper(each); });
    if (path.find(':') != 1)
        path.insert(0, "C:");
    path[1] = '/';
    return (directory_.path() / path).lexically_normal();
}

void machine::put(std::string_view name, std::string_view text) {
    // Asked before writing, since afterwards the file exists in any case. New contents under an
    // old name need no rescan.
    if (!exists(name))
        note_disk_change();
    write_host_file(host_path(name), text);
}

void machine::make_directory(std::string_view name) {
    std::filesystem::create_directories(host_path(name));
    note_disk_change();
}

void machine::remove_file(std::string_view name) {
    if (!std::filesystem::remove(host_path(name)))
        throw failure("there is no " + std::string(name) + " to remove");
    note_disk_change();
}

std::vector<std::string> machine::files(std::string_view directory) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host_path(directory)))
        names.push_back(entry.path().filename().string());
    // The host lists a directory in no particular order.
    std::ranges::sort(names);
    return names;
}

int machine::run(std::string_view command) {
    start(command);
    return wait_for_exit();
}

command_result machine::capture(std::string_view command) {
    const int exit_code = run(std::string(command) + ">" + std::string(output_file));
    return {exit_code, file_text(output_file)};
}

void machine::start(std::string_view command) {
    wait_until([&] { return at_prompt(); }, "a prompt at which to type " + std::string(command));
    if (std::exchange(disk_changed_, false))
        type("RESCAN\n");
    type(std::string(command) + '\n');
}

int machine::wait_for_exit() {
    // `becomes_idle` counts polls from its creation, so it is made once, outside the repeated
    // check. A prompt alone is not enough, as the shell is still current just after the command
    // was typed.
    wait_until([&, idle = becomes_idle()] { return idle() && at_prompt(); }, "the prompt to come back");
    // With the cursor in row 1 this is -1, hence the limit to 0 below.
    const int last_output_row = cursor().row - 2;
    if (const auto complaint = screen().find("Illegal command: ", std::max(last_output_row, 0)))
        throw failure(screen().line(complaint->row));
    constexpr std::uint16_t get_exit_code = 0x4d00;
    // DOS returns the exit code in AL and the way the program ended in AH, which the mask drops.
    return guest().interrupt(0x21, {.ax = get_exit_code}).ax & 0xff;
}

bool machine::at_prompt() {
    constexpr std::string_view shell_name = "COMMAND";
    const std::uint16_t psp = current_psp();
    // DOS keeps a program's name in the last eight bytes of the memory block's header, just before
    // the PSP: for PSP 1234h, at 12338h. This recognises a shell started by a program, which has
    // another PSP than the first.
    const address program_name = linear(psp) - 8;
    return psp == guest().variables().shell || as_text(guest().read(program_name, shell_name.size())) == shell_name;
}

} // namespace rig
