#pragma once

#include "runtime/flags.h"

#include <cstdint>
#include <type_traits>

// Fields are bound to the program's variables through these, so that one field class serves every width of variable.

namespace forms {

/// Any integer or enumeration.
class integer_ref {
public:
    template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T> integer_ref(T& variable)
        : address(&variable), size(sizeof(T)), is_signed(std::is_signed_v<T>) {
        static_assert(sizeof(T) <= sizeof(int));
    }

    int get() const;

    /// Keeps as many of the low bits as the variable has.
    void set(int value) const;

private:
    void* address;
    std::uint8_t size;
    bool is_signed;
};

/// A `bool`, or one flag of a set: `{options, option::sound}`.
class switch_ref {
public:
    switch_ref(bool& variable) : byte(reinterpret_cast<std::uint8_t*>(&variable)), mask(1) {}

    template <typename Flag> switch_ref(runtime::flags<Flag>& set, Flag flag) : byte(&set.bits), mask(unsigned(flag)) {}

    bool get() const { return *byte & mask; }
    void set(bool on) const { *byte = on ? *byte | mask : *byte & ~mask; }
    void toggle() const { *byte ^= mask; }

private:
    std::uint8_t* byte;
    std::uint8_t mask;
};

} // namespace forms
