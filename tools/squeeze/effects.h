#pragma once

#include "instruction.h"

#include <string_view>

namespace lvsqueeze {

/// A set of the things that tell a 32-bit instruction from its 16-bit twin: the upper halves of the six general
/// registers, and the flags. ESP and EBP are not among them, since their upper halves are always zero.
using state = unsigned;

constexpr state scratch_halves = 0b000'111; ///< EAX, EDX and ECX: arguments and results
constexpr state saved_halves = 0b111'000;   ///< EBX, ESI and EDI, which a function gives back as it found them
constexpr state all_halves = scratch_halves | saved_halves;
constexpr state sign_flags = 0b01'000'000;  ///< sign and overflow
constexpr state other_flags = 0b10'000'000; ///< zero and carry
constexpr state all_flags = sign_flags | other_flags;

/// The upper half of the named register, or the empty set.
state half_of(std::string_view name);

struct effects {
    state reads = 0;
    state replaces = 0;     ///< whatever was there before is gone
    state may_change = 0;   ///< what it replaces, and more
    state addresses_by = 0; ///< of `reads`, the halves that take part in the address of a memory access
};

/// Not for calls and returns. An instruction that is not known here counts as reading and changing everything.
effects effects_of(const instruction& line);

/// The instruction that does to the lower halves what this one does to whole registers.
instruction narrowed(const instruction& line);

} // namespace lvsqueeze
