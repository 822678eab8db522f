// The operations that are single processor instructions. Host tests link a fake in place of this file.

#include "pc/far_memory.h"
#include "pc/ports.h"

#include <bit>

// A far pointer travels in one register, and the stack takes it apart or puts it together in less code than shifts do.
// Far accesses go through FS, which compiled code never uses.

namespace pc {
namespace {

[[gnu::noinline]] far_pointer in_data_segment(std::uintptr_t offset) {
    // The operand tells the compiler that the address is out: any later call may read or change what lies there.
    std::uint32_t address;
    asm volatile("pushw %%ds\n\tpushw %w1\n\tpopl %0" : "=r"(address) : "r"(offset));
    return std::bit_cast<far_pointer>(address);
}

/// Loads FS with the segment and answers the offset.
[[gnu::always_inline]] inline std::uint16_t reach(far_pointer address) {
    std::uint16_t offset;
    asm volatile("pushl %1\n\tpopw %0\n\tpopw %%fs" : "=bSD"(offset) : "r"(std::bit_cast<std::uint32_t>(address)));
    return offset;
}

} // namespace

far_pointer address_of(const void* object) { return in_data_segment(reinterpret_cast<std::uintptr_t>(object)); }

far_pointer address_of_code(void (*code)()) {
    // The linker makes every pointer to code a segment:offset pair, which the compiler must not reason about.
    auto address = std::uint32_t(reinterpret_cast<std::uintptr_t>(code));
    asm("" : "+r"(address));
    return std::bit_cast<far_pointer>(address);
}

[[gnu::noinline]] std::uint8_t peek8(far_pointer address) {
    std::uint8_t value;
    asm volatile("movb %%fs:(%1), %0" : "=q"(value) : "bSD"(reach(address)));
    return value;
}

[[gnu::noinline]] std::uint16_t peek16(far_pointer address) {
    std::uint16_t value;
    asm volatile("movw %%fs:(%1), %0" : "=r"(value) : "bSD"(reach(address)));
    return value;
}

[[gnu::noinline]] void poke8(far_pointer address, std::uint8_t value) {
    asm volatile("movb %1, %%fs:(%0)" : : "bSD"(reach(address)), "qi"(value));
}

[[gnu::noinline]] void poke16(far_pointer address, std::uint16_t value) {
    asm volatile("movw %1, %%fs:(%0)" : : "bSD"(reach(address)), "ri"(value));
}

std::uint8_t in8(std::uint16_t port) {
    std::uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
    return value;
}

void out8(std::uint16_t port, std::uint8_t value) { asm volatile("outb %0, %1" : : "a"(value), "Nd"(port)); }

void out16(std::uint16_t port, std::uint16_t value) { asm volatile("outw %0, %1" : : "a"(value), "Nd"(port)); }

interrupts_held::interrupts_held() { asm volatile("pushfw\n\tpopw %0\n\tcli" : "=r"(flags) : : "memory"); }

interrupts_held::~interrupts_held() { asm volatile("pushw %0\n\tpopfw" : : "r"(flags) : "memory", "cc"); }

} // namespace pc
