#pragma once

#include "rig/files.h"
#include "rig/process.h"

#include <iosfwd>

namespace rig {

enum class adaptor { hercules, cga, ega, vga, tseng, paradise, s3 };

/// Prints the name as it stands above.
std::ostream& operator<<(std::ostream& out, adaptor which);

/// The PC to boot.
struct hardware {
    rig::adaptor adaptor = rig::adaptor::vga;
    bool ems = true;
    bool xms = true;
    int cycles = 20'000; ///< instructions in a millisecond of guest time
};

/// A place in the guest's memory, counted from its first byte.
using address = std::uint32_t;

constexpr address linear(std::uint16_t segment, std::uint16_t offset = 0) { return segment * 16U + offset; }

/// A running DOSBox whose memory is read and written from outside, so that the guest notices nothing and may even
/// have its interrupts off. Drives A, C and Y are the folders of those names in `directory`.
class emulator {
public:
    enum class bank { memory, video };

    emulator(const hardware& wanted, const std::filesystem::path& directory, const std::string& display_name);

    bytes read(bank from, address start, std::size_t count) const;
    void write(bank to, address start, const bytes& data);

    /// Where the probe stays in the guest.
    std::uint16_t probe_segment() const;

private:
    std::uintptr_t host_address(bank which, address place) const;
    std::uintptr_t find(std::string_view marker) const;
    bytes read_process(std::uintptr_t start, std::size_t count) const;

    process dosbox_;
    std::uintptr_t memory_ = 0;
    std::uintptr_t video_ = 0;
};

} // namespace rig
