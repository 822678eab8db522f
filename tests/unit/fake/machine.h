#pragma once

#include "pc/far_memory.h"
#include "pc/interrupt.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fake {

struct port_write {
    std::uint16_t port;
    std::uint8_t value;

    bool operator==(const port_write&) const = default;
};

/// What the sources see in place of a PC while this object lives. Whatever a real processor would fault on, and every
/// interrupt that the test has not provided for, ends the test.
struct machine {
    machine();
    machine(const machine&) = delete;
    ~machine();

    std::vector<std::uint8_t> memory = std::vector<std::uint8_t>(0x100000);

    std::map<pc::service, std::function<void(pc::registers&)>> services;

    /// A word written to a port appears as two bytes to neighbouring ports.
    std::vector<port_write> port_log;
    std::function<void(port_write)> on_port_write = [](port_write) {};
    std::function<std::uint8_t(std::uint16_t port)> on_port_read = [](std::uint16_t) { return 0xFF; };

    /// The bytes at a far address, be it in `memory` or one that `pc::address_of` gave.
    std::uint8_t* at(pc::far_pointer address, std::size_t bytes = 1);
    std::string text_at(pc::far_pointer address);

    std::vector<const void*> near_objects;
};

/// Ends the test with the complaint, which names the number, unless the condition holds.
void require(bool holds, const char* complaint, unsigned number = 0);

} // namespace fake
