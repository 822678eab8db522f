/*
 * Adds a shift to each segment word that an overlay's table lists, in place, so it must run
 * exactly once on each freshly read copy.
 */
#include "pc/code_image.h"

namespace pc {

void relocate_overlay(far_pointer start, std::uint16_t own_shift, std::uint16_t program_shift) {
    const auto header = far_read<overlay_header>(start);
    for (unsigned i = 0; i < unsigned(header.own_relocations + header.program_relocations); ++i) {
        const far_pointer word = start + peek16(start + header.relocation_table + i * sizeof(std::uint16_t));
        poke16(word, peek16(word) + (i < header.own_relocations ? own_shift : program_shift));
    }
}

} // namespace pc
