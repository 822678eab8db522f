/*
 * Implements the pc functions for memory, ports and interrupts on top of the one fake machine that
 * is alive. The constructor registers the machine in a shared pointer, and the free functions
 * reach it through running(). Far addresses lead either into the machine's megabyte or, from a
 * fixed segment upwards, to host objects that address_of has numbered.
 */
#include "fake/machine.h"

#include "pc/ports.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fake {
namespace {

// Machines must not overlap in time: a second one takes over, and its end leaves none registered.
machine* current = nullptr;

/// Host objects have no real-mode address, so each gets a segment of its own from here on.
constexpr unsigned first_near_segment = 0xF001;
// Segments 0xF001 to 0xFFFF, which makes 4095 objects. Segment 0xF000 still belongs to memory,
// where offset 0xFFFF is the last byte of the megabyte.
constexpr unsigned near_segments = 0x10000 - first_near_segment;

machine& running() {
    require(current != nullptr, "the test has none");
    return *current;
}

} // namespace

// Aborts the whole test program instead of throwing, so no handler in between can swallow the
// complaint.
void require(bool holds, const char* complaint, unsigned number) {
    if (!holds) {
        std::fprintf(stderr, "fake machine: %s (%X)\n", complaint, number);
        std::abort();
    }
}

machine::machine() { current = this; }

machine::~machine() { current = nullptr; }

std::uint8_t* machine::at(pc::far_pointer address, std::size_t bytes) {
    // Offset 0xFFFF passes with one byte and fails with two. For a host object this is the sole
    // limit, as its own size is not known here.
    require(address.offset + bytes <= 0x10000, "an access crosses the end of its segment", address.segment);
    if (address.segment >= first_near_segment) {
        const void* object = near_objects.at(address.segment - first_near_segment);
        return static_cast<std::uint8_t*>(const_cast<void*>(object)) + address.offset;
    }
    return &memory.at(address.segment * pc::paragraph_size + address.offset);
}

std::string machine::text_at(pc::far_pointer address) { return reinterpret_cast<const char*>(at(address)); }

} // namespace fake

namespace pc {

using fake::running;

far_pointer address_of(const void* object) {
    std::vector<const void*>& known = running().near_objects;
    auto found = std::ranges::find(known, object);
    if (found == known.end()) {
        // When the numbers run out they start again, and far addresses given before then no longer
        // lead to their objects.
        if (known.size() == fake::near_segments)
            known.clear();
        found = known.insert(known.end(), object);
    }
    return far_at(fake::first_near_segment + (found - known.begin()));
}

far_pointer address_of_code(void (*code)()) { return address_of(reinterpret_cast<const void*>(code)); }

std::uint8_t peek8(far_pointer address) { return *running().at(address); }

std::uint16_t peek16(far_pointer address) {
    const std::uint8_t* bytes = running().at(address, 2);
    return word_of(bytes[1], bytes[0]);
}

void poke8(far_pointer address, std::uint8_t value) { *running().at(address) = value; }

// Copies in the byte order of the host, which agrees with peek16 on a little-endian one.
void poke16(far_pointer address, std::uint16_t value) { std::memcpy(running().at(address, 2), &value, 2); }

void far_copy(far_pointer target, far_pointer source, std::size_t bytes) {
    const std::uint8_t* from = running().at(source, bytes);
    std::uint8_t* to = running().at(target, bytes);
    // The copy runs upwards, so an overlap is harmless when the target lies below the source.
    fake::require(to <= from || to >= from + bytes, "a copy overwrites its own source", source.segment);
    std::copy_n(from, bytes, to);
}

void far_fill8(far_pointer target, std::uint8_t value, std::size_t count) {
    std::fill_n(running().at(target, count), count, value);
}

void far_fill16(far_pointer target, std::uint16_t value, std::size_t count) {
    std::uint8_t* bytes = running().at(target, count * sizeof value);
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(bytes + i * sizeof value, &value, sizeof value);
}

std::uint8_t in8(std::uint16_t port) { return running().on_port_read(port); }

void out8(std::uint16_t port, std::uint8_t value) {
    // Logged before the handler runs, so that handlers find the current write at the back of the
    // log.
    running().port_log.push_back({port, value});
    running().on_port_write({port, value});
}

void out16(std::uint16_t port, std::uint16_t value) {
    out8(port, low_byte(value));
    out8(port + 1, high_byte(value));
}

interrupts_held::interrupts_held() = default;

interrupts_held::~interrupts_held() = default;

void interrupt(service number, registers& values) {
    const auto handler = running().services.find(number);
    fake::require(handler != running().services.end(), "nothing answers an interrupt", unsigned(number));
    // Handlers just set the carry flag on failure; a flag left from an earlier call would look
    // like an error.
    values.flags = 0;
    handler->second(values);
}

} // namespace pc
