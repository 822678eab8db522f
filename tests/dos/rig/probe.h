#pragma once

#include "rig/emulator.h"

#include <array>
#include <cstring>

namespace rig {

struct far_pointer {
    std::uint16_t offset;
    std::uint16_t segment;

    constexpr address target() const { return linear(segment, offset); }
    bool operator==(const far_pointer&) const = default;
};

std::ostream& operator<<(std::ostream& out, far_pointer pointer);

using vector_table = std::array<far_pointer, 256>;

struct registers {
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, ds = 0, es = 0;
};

/// A resident guest program keeps what it shares with the rig at this offset from its PSP.
inline constexpr std::uint16_t shared_variables_offset = 0x104;

/// The start of guests/probe.s, which explains them.
struct [[gnu::packed]] probe_variables {
    std::uint32_t ticks;
    std::uint32_t releases;
    std::uint32_t empty_polls;
    bool blocked;
    bool call_wanted;
    far_pointer call_target;
    std::array<std::uint16_t, 8> call_registers;
    std::uint16_t shell;
    far_pointer dos_lists;
    far_pointer dos_state;
    std::uint16_t read_port;
    std::uint16_t write_port;
};

/// The guest as its processor sees it, through the emulator's memory and the resident probe.
class probe {
public:
    explicit probe(emulator& host);

    /// Memory and text screens are reached at once; graphics memory, the EMS frame and ROMs at the next clock tick.
    bytes read(address start, std::size_t count);
    void write(address start, const bytes& data);

    template <typename value> value peek(address place) {
        value result;
        std::memcpy(static_cast<void*>(&result), read(place, sizeof result).data(), sizeof result);
        return result;
    }

    template <typename value> void poke(address place, const value& content) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(&content);
        write(place, bytes(first, first + sizeof content));
    }

    probe_variables variables() { return peek<probe_variables>(variables_); }

    /// Calls a far routine or an interrupt handler from within the next clock tick.
    registers call(far_pointer routine, const registers& input);

    /// Calls the handler that the interrupt had at boot, unseen by programs that have hooked it since.
    registers interrupt(std::uint8_t number, const registers& input) { return call(boot_vectors_[number], input); }

    std::uint8_t read_port(std::uint16_t port);
    void write_port(std::uint16_t port, std::uint8_t value);

private:
    address text_window();
    void copy_in_guest(address from, address to, std::size_t count);

    emulator& host_;
    std::uint16_t segment_;
    address variables_;
    vector_table boot_vectors_;
};

} // namespace rig
