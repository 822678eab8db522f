#pragma once

#include <type_traits>

namespace runtime {

/// A set of the bits that an enumeration names, stored exactly as wide as the enumeration.
template <typename Flag> struct flags {
    using storage = std::underlying_type_t<Flag>;

    storage bits = 0;

    constexpr flags() = default;
    template <typename... More>
    constexpr flags(Flag first, More... more) : bits((storage(first) | ... | storage(Flag{more}))) {}

    constexpr bool has(Flag flag) const { return bits & storage(flag); }
    constexpr bool has_any(flags others) const { return bits & others.bits; }
    constexpr bool has_all(flags others) const { return (bits & others.bits) == others.bits; }
    constexpr bool none() const { return bits == 0; }

    constexpr void set(Flag flag) { bits |= storage(flag); }
    constexpr void clear(Flag flag) { bits &= storage(~storage(flag)); }
    constexpr void toggle(Flag flag) { bits ^= storage(flag); }
    constexpr void set(Flag flag, bool on) { on ? set(flag) : clear(flag); }

    constexpr bool operator==(const flags&) const = default;
};

} // namespace runtime
