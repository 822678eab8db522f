#include "rig/emulator.h"

#include "rig/keys.h"
#include "rig/wait.h"

#include <array>
#include <csignal>
#include <cstring>
#include <sstream>
#include <sys/uio.h>

namespace rig {
namespace {

struct adaptor_names {
    const char* ours;
    const char* dosbox;
};

adaptor_names names_of(adaptor which) {
    constexpr std::array<adaptor_names, 7> names{{{"hercules", "hercules"},
                                                  {"cga", "cga"},
                                                  {"ega", "ega"},
                                                  {"vga", "vgaonly"},
                                                  {"tseng", "svga_et3000"},
                                                  {"paradise", "svga_paradise"},
                                                  {"s3", "svga_s3"}}};
    return names.at(static_cast<std::size_t>(which));
}

// What the probe plants, and where.
constexpr std::string_view memory_marker = "PROBEDMEMORY";
constexpr std::string_view video_marker = "PROBEDSCREEN";
constexpr address memory_marker_place = linear(0x40, 0xf0);
constexpr address video_marker_place = 4000;

constexpr std::string_view fixed_configuration = R"([sdl]
output=surface
autolock=false
usescancodes=false
waitonerror=false
priority=normal,normal
mapperfile=keys.map
[render]
scaler=none
[mixer]
nosound=true
rate=8000
[midi]
mpu401=none
mididevice=none
[sblaster]
sbtype=none
oplmode=none
[joystick]
joysticktype=none
[autoexec]
@ECHO OFF
MOUNT A A
MOUNT C C
MOUNT Y Y
SET PATH=Z:\;Y:\;C:\
C:
CLS
PROBE
ECHO booted>Y:\BOOTED
)";

std::string configuration(const hardware& wanted) {
    std::ostringstream text;
    text << std::boolalpha << "[dosbox]\nmemsize=16\nmachine=" << names_of(wanted.adaptor).dosbox
         << "\n[cpu]\ncore=normal\ncycles=fixed " << wanted.cycles << "\n[dos]\nkeyboardlayout=none\nems=" << wanted.ems
         << "\nxms=" << wanted.xms << '\n'
         << fixed_configuration;
    return text.str();
}

process::options prepare(const hardware& wanted, const std::filesystem::path& directory, const std::string& display) {
    write_host_file(directory / "dosbox.conf", configuration(wanted));
    write_host_file(directory / "keys.map", key_mapping());
    std::filesystem::remove(directory / "Y/BOOTED");
    return {.command = {"dosbox", "-conf", (directory / "dosbox.conf").string()},
            .directory = directory,
            .environment = {"DISPLAY=" + display, "HOME=" + directory.string(), "SDL_VIDEODRIVER=x11",
                            "SDL_AUDIODRIVER=dummy", "SDL_VIDEO_WINDOW_POS=0,0"},
            .stop_signal = SIGKILL};
}

} // namespace

std::ostream& operator<<(std::ostream& out, adaptor which) { return out << names_of(which).ours; }

emulator::emulator(const hardware& wanted, const std::filesystem::path& directory, const std::string& display_name)
    : dosbox_(prepare(wanted, directory, display_name)) {
    const auto booted = [&] {
        dosbox_.require_running();
        return std::filesystem::exists(directory / "Y/BOOTED");
    };
    wait_until(booted, "DOSBox to boot");
    memory_ = find(memory_marker) - memory_marker_place;
    video_ = find(video_marker) - video_marker_place;
    write(bank::video, video_marker_place, read(bank::video, video_marker_place + 16, video_marker.size()));
}

bytes emulator::read(bank from, address start, std::size_t count) const {
    return read_process(host_address(from, start), count);
}

void emulator::write(bank to, address start, const bytes& data) {
    const iovec ours{const_cast<std::uint8_t*>(data.data()), data.size()};
    const iovec theirs{reinterpret_cast<void*>(host_address(to, start)), data.size()};
    if (process_vm_writev(dosbox_.id(), &ours, 1, &theirs, 1, 0) != std::ssize(data))
        throw failure(std::string("cannot write DOSBox's memory: ") + std::strerror(errno));
}

std::uint16_t emulator::probe_segment() const {
    return word_at(read(bank::memory, memory_marker_place + memory_marker.size(), 2), 0);
}

std::uintptr_t emulator::host_address(bank which, address place) const {
    return (which == bank::memory ? memory_ : video_) + place;
}

/// Searches what DOSBox has allocated.
std::uintptr_t emulator::find(std::string_view marker) const {
    std::istringstream regions(read_host_file("/proc/" + std::to_string(dosbox_.id()) + "/maps"));
    for (std::string region; std::getline(regions, region);) {
        if (region.find(" rw-p ") == std::string::npos || region.find('/') != std::string::npos)
            continue;
        const std::uintptr_t end = std::stoul(region.substr(region.find('-') + 1), nullptr, 16);
        constexpr std::size_t step = 256 * 1024;
        for (std::uintptr_t start = std::stoul(region, nullptr, 16); start < end; start += step) {
            const bytes piece = read_process(start, std::min(step + marker.size(), end - start));
            if (const void* found = memmem(piece.data(), piece.size(), marker.data(), marker.size()))
                return start + static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - piece.data());
        }
    }
    throw failure("the probe's marker is not in DOSBox's memory");
}

bytes emulator::read_process(std::uintptr_t start, std::size_t count) const {
    bytes data(count);
    const iovec ours{data.data(), count};
    const iovec theirs{reinterpret_cast<void*>(start), count};
    if (process_vm_readv(dosbox_.id(), &ours, 1, &theirs, 1, 0) != std::ssize(data)) {
        const std::string reason = std::strerror(errno);
        dosbox_.require_running();
        throw failure("cannot read DOSBox's memory: " + reason);
    }
    return data;
}

} // namespace rig
