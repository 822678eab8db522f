/*
 * Finds the resident part by a private DOS call and follows the pointers in its block to its
 * settings. Each function asks anew and returns a copy.
 */
#include "rig/resident_part.h"

namespace rig {

address resident_block_address(machine& pc) {
    // Goes through the machine's vectors, as the probe's interrupt() would call the handler from
    // boot.
    const registers answer = pc.guest().call(
        pc.vectors()[records::dos_hook.interrupt],
        {.ax = records::private_call_function, .cx = records::private_call_cx, .dx = records::private_call_dx});
    return linear(answer.es, answer.dx);
}

records::resident_block resident_block(machine& pc) {
    return pc.guest().peek<records::resident_block>(resident_block_address(pc));
}

address resident_settings_address(machine& pc) {
    const records::resident_block block = resident_block(pc);
    return linear(block.data_segment, block.data_offset);
}

records::settings resident_settings(machine& pc) {
    return pc.guest().peek<records::settings>(resident_settings_address(pc));
}

} // namespace rig
