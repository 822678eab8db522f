// The operations that are single processor instructions. Host tests link a fake in place of this file.

#include "pc/far_memory.h"
#include "pc/ports.h"

// Far accesses go through FS, which compiled code never uses. An operand in BX, SI or DI spares an address prefix.

namespace pc {

far_pointer address_of(const void* object) {
    // The operand tells the compiler that the object's address is out: any later call may read or change it.
    std::uint16_t segment;
    asm volatile("movw %%ds, %0" : "=r"(segment) : "g"(object));
    return far_at(segment, reinterpret_cast<std::uintptr_t>(object));
}

far_pointer address_of_code(void (*code)()) {
    // The linker makes every pointer to code a segment:offset pair, which the compiler must not reason about.
    auto address = std::uint32_t(reinterpret_cast<std::uintptr_t>(code));
    asm("" : "+r"(address));
    return far_at(address >> 16, address);
}

std::uint8_t peek8(far_pointer address) {
    std::uint8_t value;
    asm volatile("movw %1, %%fs\n\tmovb %%fs:(%2), %0" : "=q"(value) : "r"(address.segment), "bSD"(address.offset));
    return value;
}

std::uint16_t peek16(far_pointer address) {
    std::uint16_t value;
    asm volatile("movw %1, %%fs\n\tmovw %%fs:(%2), %0" : "=r"(value) : "r"(address.segment), "bSD"(address.offset));
    return value;
}

void poke8(far_pointer address, std::uint8_t value) {
    asm volatile("movw %0, %%fs\n\tmovb %2, %%fs:(%1)" : : "r"(address.segment), "bSD"(address.offset), "qi"(value));
}

void poke16(far_pointer address, std::uint16_t value) {
    asm volatile("movw %0, %%fs\n\tmovw %2, %%fs:(%1)" : : "r"(address.segment), "bSD"(address.offset), "ri"(value));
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
