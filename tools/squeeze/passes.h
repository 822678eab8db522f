#pragma once

#include "program.h"

// The compiler writes 32-bit code, and in a 16-bit segment each 32-bit operand and address costs a prefix byte and
// wider constants. These passes win much of that back; `main` runs them in the order in which they stand here.

namespace lvsqueeze {

/// All data lies below 64K, so an address in BX, BP, SI or DI needs only those 16 bits.
void narrow_addresses(program& whole);

/// Narrows the instructions whose result's upper half nothing reads.
void narrow_unread_halves(program& whole);

/// Narrows the instructions that would only put zeros into an upper half that is known to hold zeros.
void narrow_zero_halves(program& whole);

/// Replaces instructions with shorter ways to the same result.
void choose_short_forms(program& whole);

/// Drops the frames that are not used. In one segment, the functions that are only ever called by name, from their own
/// segment (the program's, or that of the code that lies apart), also get near calls, near returns and a 16-bit frame;
/// so do those of the program's that the code apart calls too, often enough within their own segment to pay for a far
/// entry.
void shrink_frames(program& whole, bool is_one_segment);

// The rest need the code to lie in one segment, and the code that lies apart in a second; each shares only within its
// own.

/// Has one routine save the registers for all the functions that begin alike.
void share_prologues(program& whole);

/// Moves runs of instructions that occur again and again to routines of their own.
void share_repeated_runs(program& whole);

} // namespace lvsqueeze
